// Arbitrary argument vectors: the bytes split at zero bytes into arguments.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_settings.h"
#include "fuzz/run_ended.h"
#include "toolkit/console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  prepare_harness();
  std::vector<std::string> arguments{"qel"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  arguments.push_back(current);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  reset_run_settings();
  reset_line_counter();
  month = 8, day = 8, year = 124;
  try {
    command_line(static_cast<int>(arguments.size()), argv.data());
  } catch (const RunEnded& ended) {
    if (ended.code != 1 && ended.code != 4 && ended.code != 5 && ended.code != 6 &&
        ended.code != 12)
      __builtin_trap();
  }
  return 0;
}
