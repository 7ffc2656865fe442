// The checks of qel-check: one library file is walked line by line with the
// reader's own line-format code, and every line that the reader would drop
// or misread gets a warning, compiler style, on standard output.
#pragma once

// Checks the library at path (as it was named, for the messages); answers
// the number of warnings written, or -1 when the file cannot be read (the
// reason has gone to standard error).
int check_library(const char* path);
