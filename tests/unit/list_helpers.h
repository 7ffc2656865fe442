// Shared helpers of the unit tests: building and reading date lists.
#pragma once

#include <string>
#include <vector>

#include "library/date_list.h"

// One entry of a list as "year:first line|second line...".
inline std::string describe(const DATE* entry) {
  std::string text = std::string(entry->Year) + ":";
  for (const NOTE* note = entry->Notes; note; note = note->Next_Note) {
    if (note != entry->Notes) text += "|";
    text += note->Note;
  }
  return text;
}

// Every entry of the list, from the head on.
inline std::vector<std::string> entries(const DATE* head) {
  std::vector<std::string> result;
  for (const DATE* entry = head->Next_Date; entry; entry = entry->Next_Date)
    result.push_back(describe(entry));
  return result;
}
