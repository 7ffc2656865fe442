#include "toolkit/text_number.h"

#include <cctype>

std::int16_t text_value(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long value = 0;
  for (; std::isdigit(*p); ++p) {
    if (value <= INT16_MAX + 1L) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<std::int16_t>(value);
}
