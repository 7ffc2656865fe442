#include "app/fatal.h"

#include <cstdarg>
#include <cstdlib>

void fatal(std::FILE* stream, int code, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
  end_run(code);
}

void end_run(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);  // atexit handlers put the terminal back
}
