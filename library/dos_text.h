// DOS text files read one character at a time: carriage returns are dropped
// and a Ctrl-Z ends the file, for every read that follows it.
#pragma once

#include <cstddef>

// An open text file with its own read buffer.
struct TextFile {
  int fd;                 // the open descriptor
  bool ended;             // end of file or Ctrl-Z reached
  int pushed;             // a character put back, or -1
  std::size_t pos, end;   // the unread part of buffer
  unsigned char buffer[64 * 1024];
};

// Opens path for reading; null when it cannot be opened.
TextFile* open_text(const char* path);
// Closes the file and frees it.
void close_text(TextFile* file);
// The next character, or -1 at the end of the file.
int next_char(TextFile* file);
// Puts c back, so that the next read gives it again.
void unread_char(TextFile* file, int c);
// Skips the rest of the line, through its line feed.
void skip_line(TextFile* file);
