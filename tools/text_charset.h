// The character set of the text that qel-import writes into a library:
// BBS callers mostly see code page 437, so that is where text goes unless
// the sysop asks for another set.
#pragma once

#include <string>

enum class Charset { cp437, latin1, ascii, utf8 };

// The set of a name: cp437, latin1, ascii or utf-8 (utf8 too), any case;
// false for other names.
bool charset_named(const char* name, Charset* charset);
// Text fit for a library line in charset. The text is read as UTF-8 when
// it is valid UTF-8, else as Latin-1. Tabs become blanks and other control
// characters are dropped, so that no line can hold a Ctrl-Z or a line end;
// a character that charset lacks becomes its plain letter, or "?", which
// is counted in *unknown.
std::string library_text(const std::string& text, Charset charset, int* unknown);
