// From an imported calendar line to a library entry: its block, year and
// text, and the lines that hold it in a library.
#pragma once

#include <string>
#include <vector>

#include "tools/calendar_input.h"
#include "tools/text_charset.h"

// One entry for a library.
struct LibraryEntry {
  char code;          // category code: B for births, D for deaths, S for the others
  int month, day;     // its date
  std::string year;   // the year columns: the year right-aligned, or four blanks
  std::string text;   // in the library's character set, the year taken out
};

// The entry of an item that is imported. The year is the trailing ", YYYY"
// of the text, when there is one; the text goes to the B block when a word
// of it tells of a birth ("born", "birthday"), to the D block when one
// tells of a death ("die", "died", "dies"), whichever comes first, else to
// S. Characters that charset lacks are counted in *unknown.
LibraryEntry entry_of(const CalendarItem& item, Charset charset, int* unknown);
// The lines of entry as a library holds them, without their line ends: the
// entry line, then continuation lines, the text wrapped at 80 characters on
// word boundaries. utf8: the text is UTF-8, whose characters are not split.
std::vector<std::string> entry_lines(const LibraryEntry& entry, bool utf8);
