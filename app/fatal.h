// The one way a run ends early: a message to its stream and a fixed exit
// code; and the one way a message reaches standard error.
#pragma once

#include <cstdio>

// Writes the formatted message to stream and ends the process with code.
[[noreturn]] void fatal(std::FILE* stream, int code, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Writes the formatted message to standard error, after what standard
// output holds, so that both stand in order when they go to one file.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Ends the process with code after flushing the standard streams.
[[noreturn]] void end_run(int code);

// Replaces std::exit as the way end_run ends the process; the function must
// not return (a fuzzing harness throws from it to go on with the next input).
void set_exit_function(void (*exit_function)(int));
