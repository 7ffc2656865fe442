// Decimal numbers in text, read the one way the whole program reads them.
#pragma once

#include <cstdint>

// Value of text: blanks skipped, one sign, digits up to the first other
// character, 0 without digits; held at the 16-bit range instead of wrapping.
std::int16_t text_value(const char* text);
