#include "library/line_format.h"

#include <cstring>

#include "library/dos_text.h"
#include "toolkit/text_number.h"

namespace {

// Reads up to width characters of a field; stops after a line feed.
void read_field(TextFile* file, char* field, int width, LineColumns* line) {
  int length = 0;
  while (!line->ended && length < width) {
    int c = next_char(file);
    if (c < 0 || c == '\n') {
      line->ended = true;
      break;
    }
    field[length++] = static_cast<char>(c);
  }
  field[length] = '\0';
}

}  // namespace

void read_columns(TextFile* file, LineColumns* line) {
  line->ended = false;
  read_field(file, line->month, 2, line);
  read_field(file, line->day, 2, line);
  read_field(file, line->year, 4, line);
  line->type = -1;
  if (line->ended) return;
  int c = next_char(file);
  if (c < 0 || c == '\n') {
    line->ended = true;
    return;
  }
  line->type = c == '\0' ? ' ' : c;
}

void apply_range(LineColumns* line, std::int16_t sys_day) {
  if (text_value(line->day) <= sys_day && text_value(line->year + 2) >= sys_day) {
    line->day[0] = static_cast<char>('0' + sys_day / 10 % 10);
    line->day[1] = static_cast<char>('0' + sys_day % 10);
    line->day[2] = '\0';
  }
  std::memcpy(line->year, "    ", 5);
}

std::size_t read_text(TextFile* file, char* text) {
  std::size_t length = 0;
  for (int c; (c = next_char(file)) >= 0 && c != '\n'; ++length) {
    if (length < static_cast<std::size_t>(text_width)) text[length] = static_cast<char>(c);
  }
  text[length < static_cast<std::size_t>(text_width) ? length : text_width] = '\0';
  return length;
}
