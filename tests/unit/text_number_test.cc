#include "toolkit/text_number.h"

#include <gtest/gtest.h>

TEST(TextNumber, ReadsLikeTheStandardConversionButHoldsTheRange) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12},      {"  5", 5},      {"5 ", 5},         {"05", 5},          {"-7x", -7},
      {"+3", 3},       {"", 0},         {"    ", 0},       {"abc", 0},         {"- 4", 0},
      {"12ab", 12},    {" 476", 476},   {"99999", 32767},  {"-99999", -32768}, {"32767", 32767},
      {"-32768", -32768}, {"00000000000000000000012", 12}, {"123456789012345678901234567890", 32767},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(text_value(text), value) << '"' << text << '"';
}
