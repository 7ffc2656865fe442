// Arbitrary bytes as a library: read for 8 August, a Thursday, through all
// six blocks and written as a report to a memory stream.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/run_settings.h"
#include "library/date_list.h"
#include "library/dos_text.h"
#include "library/library_reader.h"
#include "report/sections.h"

namespace {

TextFile* open_bytes(const std::uint8_t* data, std::size_t size) {
  int fd = memfd_create("library", 0);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    ssize_t wrote = write(fd, data + done, size - done);
    if (wrote <= 0) std::abort();
    done += static_cast<std::size_t>(wrote);
  }
  lseek(fd, 0, SEEK_SET);
  TextFile* file = open_text(("/proc/self/fd/" + std::to_string(fd)).c_str());
  close(fd);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reset_run_settings();
  wait = 0;
  edition = 'S';
  if (size > 0) sort_order = data[0] % 2 ? '+' : '-';
  fpin = open_bytes(data, size);
  if (!fpin) std::abort();
  DATE* lists[6];
  const char* modes[6] = {"B", "D", "H", "I", "R", "S"};
  for (int k = 0; k < 6; ++k) lists[k] = process_files(create_date(), 8, modes[k], '5');
  close_text(fpin);
  fpin = nullptr;
  char* text = nullptr;
  std::size_t length = 0;
  output = open_memstream(&text, &length);
  output_data(lists[2], lists[0], lists[5], lists[4], lists[1], lists[3]);
  std::fclose(output);
  std::free(text);
  output = stdout;
  free_date_lists();
  return 0;
}
