// Writing a library file so that it is never seen half written: the bytes
// go to a temporary file beside it, which is then renamed into place.
#pragma once

#include <string>

// Writes bytes as the file at path, replacing the file there. A new file
// takes the mode that the umask leaves; a replaced one keeps its own, and a
// symbolic link keeps pointing at the file it names. False on failure,
// with the reason on standard error; the old file is then untouched.
bool write_library(const std::string& path, const std::string& bytes);
