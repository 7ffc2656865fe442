// Arbitrary text split into day, month and year in every form.
#include <cstdint>
#include <string>

#include "toolkit/calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (int form = -1; form <= 3; ++form) {
    std::int16_t d, m, y;
    datevals(text.c_str(), &d, &m, &y, form);
    if (valid_date(d, m, y)) {
      julian(d, m, y);
      day_digit(d, m, y);
      monthname(m);
    }
  }
  return 0;
}
