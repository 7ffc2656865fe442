// Arbitrary bytes as QEL.CFG, read in a folder of the harness's own.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "app/config_file.h"
#include "app/run_settings.h"
#include "fuzz/run_ended.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool in_folder = false;
  if (!in_folder) {
    char folder[] = "/tmp/qel-fuzz-config-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) return 0;
    in_folder = true;
  }
  prepare_harness();
  std::FILE* file = std::fopen("QEL.CFG", "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  reset_run_settings();
  try {
    config_file();
    for (std::int16_t colour : {Date_Color, Libr_Color, Head_Color, Year_Color, Text_Color})
      if (colour < 1 || colour > 16) __builtin_trap();  // a colour the tables do not hold
  } catch (const RunEnded& ended) {
    if (ended.code != 33 && ended.code != 34) __builtin_trap();
  }
  return 0;
}
