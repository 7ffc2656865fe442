#include "app/fatal.h"

#include <cstdarg>
#include <cstdlib>

namespace {
void (*exit_function)(int) = std::exit;
}  // namespace

void fatal(std::FILE* stream, int code, const char* format, ...) {
  if (stream != stdout) std::fflush(stdout);
  std::va_list args;
  va_start(args, format);
  std::vfprintf(stream, format, args);
  va_end(args);
  end_run(code);
}

void warn(const char* format, ...) {
  std::fflush(stdout);
  std::va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
}

void end_run(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  exit_function(code);  // std::exit: atexit handlers put the terminal back
  std::abort();
}

void set_exit_function(void (*function)(int)) { exit_function = function ? function : std::exit; }
