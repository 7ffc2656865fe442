// Library files: their names and the reader that files one category block of
// the open library into a date list. One physical line is one record.
#pragma once

#include <cstdint>

#include "library/date_list.h"

struct TextFile;

// Library file name of the current edition for month 1-12, such as
// QEL-S.JAN, in a buffer the next call overwrites.
const char* file_name(std::int16_t month);
// Opens a library by its exact name, else by the first name of the current
// directory that matches it without regard to case; null when none does,
// with errno ENOENT, or another errno when a library is there but unreadable.
TextFile* open_library(const char* name);
// Reads the block whose code is mode[0] from fpin into head, keeping the
// lines of sys_day (and, for weekday-bound lines, of week_day); returns head.
DATE* process_files(DATE* head, std::int16_t sys_day, const char* mode, char week_day);
