#include "library/library_reader.h"

#include <dirent.h>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/run_settings.h"
#include "library/dos_text.h"
#include "toolkit/text_number.h"

namespace {

const char* const extensions[13] = {".JAN", ".FEB", ".MAR", ".APR", ".MAY", ".JUN", ".JUL",
                                    ".AUG", ".SEP", ".OCT", ".NOV", ".DEC", ".CFG"};
const int text_width = 80;

// The fixed columns of one line, as far as the line holds them.
struct Line {
  char code;
  char month[3], day[3], year[5];
  int cont;   // type column, or -1 when the line ended before it
  bool ended;  // the line feed or the end of the file was read
};

// Reads up to width characters of a field; stops after a line feed.
void read_field(TextFile* file, char* field, int width, Line* line) {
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

// Reads the month, day, year and type columns behind the code.
void read_columns(TextFile* file, Line* line) {
  line->ended = false;
  read_field(file, line->month, 2, line);
  read_field(file, line->day, 2, line);
  read_field(file, line->year, 4, line);
  line->cont = -1;
  if (line->ended) return;
  int c = next_char(file);
  if (c < 0 || c == '\n') {
    line->ended = true;
    return;
  }
  line->cont = c == '\0' ? ' ' : c;
}

// Remember lines cover a range of days and carry no year.
void apply_range(Line* line, std::int16_t sys_day) {
  if (text_value(line->day) <= sys_day && text_value(line->year + 2) >= sys_day)
  {
    line->day[0] = static_cast<char>('0' + sys_day / 10 % 10);
    line->day[1] = static_cast<char>('0' + sys_day % 10);
    line->day[2] = '\0';
  }
  std::memcpy(line->year, "    ", 5);
}

// Reads the text column into note: the first 80 characters, the rest of the
// physical line is skipped.
void read_text(TextFile* file, NOTE* note) {
  int length = 0;
  for (;;) {
    int c = next_char(file);
    if (c < 0 || c == '\n') break;
    if (length == text_width) {
      skip_line(file);
      break;
    }
    note->Note[length++] = static_cast<char>(c);
  }
  note->Note[length] = '\0';
}

// Files a new entry opened by line into head; returns its first text line.
NOTE* open_entry(DATE* head, const Line& line, DATE** open) {
  DATE* entry = create_date();
  entry->Code = line.code;
  std::memcpy(entry->Year, line.year, sizeof entry->Year);
  entry->Notes = create_note();
  file_date(head, entry);
  *open = entry;
  return entry->Notes;
}

// Adds one more text line behind the last line of the open entry.
NOTE* continue_entry(DATE* open) {
  NOTE* last = open->Notes;
  while (last->Next_Note) last = last->Next_Note;
  last->Next_Note = create_note();
  return last->Next_Note;
}

// Handles a line of the day shown from its type column on.
void take_line(TextFile* file, DATE* head, Line* line, char week_day, DATE** open) {
  if (line->cont >= '0' && line->cont <= '9') {
    if (line->cont != week_day) {
      *open = nullptr;  // its continuation lines go with it
      skip_line(file);
      return;
    }
    line->cont = ' ';
  }
  NOTE* note = nullptr;
  if (line->cont == ' ') {
    note = open_entry(head, *line, open);
  } else if ((line->cont == 'C' || line->cont == 'c') && *open) {
    note = continue_entry(*open);
  } else {
    skip_line(file);
    return;
  }
  note->Cont = static_cast<char>(line->cont);
  read_text(file, note);
}

}  // namespace

const char* file_name(std::int16_t month) {
  static char filename[11];
  std::snprintf(filename, sizeof filename, "QEL-%c%s", edition, extensions[month - 1]);
  return filename;
}

TextFile* open_library(const char* name) {
  const char* letter = name + 4;
  if (!std::isalnum(static_cast<unsigned char>(*letter))) return nullptr;
  if (TextFile* file = open_text(name)) return file;
  DIR* dir = opendir(".");
  if (!dir) return nullptr;
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name) == 0 && (found.empty() || found > entry->d_name))
      found = entry->d_name;
  }
  closedir(dir);
  return found.empty() ? nullptr : open_text(found.c_str());
}

DATE* process_files(DATE* head, std::int16_t sys_day, const char* mode, char week_day) {
  DATE* open = nullptr;
  for (;;) {
    Line line{};
    int c = next_char(fpin);
    if (c < 0) return head;
    if (c != mode[0] && c != '*' && c != '!') {
      unread_char(fpin, c);
      return head;
    }
    line.code = static_cast<char>(c);
    read_columns(fpin, &line);
    if (line.cont < 0) continue;  // ended before its type column: no entry
    if (mode[0] == 'R') apply_range(&line, sys_day);
    if (text_value(line.day) != sys_day) {
      skip_line(fpin);
      continue;
    }
    take_line(fpin, head, &line, week_day, &open);
  }
}
