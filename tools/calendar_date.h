// The date field of a calendar(1) line: the fixed month and day that qel
// can file, or the reason why the line names no fixed date.
#pragma once

#include <string>
#include <vector>

#include "tools/import_skip.h"

// A date field as read: skip is Skip::none for a fixed date.
struct CalendarDate {
  Skip skip;
  int month, day;  // 1-12 and 1-31 when skip is Skip::none
};

// Reads field, the text before the first tab of a line: "MM/DD", "Mon DD",
// "DD Mon", "mon/DD" or a month name alone (its first day). easter_names
// are the names that the file gave Easter (Easter=..., Paskha=...).
CalendarDate read_calendar_date(const std::string& field,
                                const std::vector<std::string>& easter_names);
