// Calendar arithmetic and date text. Years are counted from 1900 (124 for
// 2024) everywhere except in leapyear, which takes the full year.
#pragma once

#include <cstdint>

// Writes today's local date into buff (11 places) as month, day and year
// since 1900, joined by sep; zpad 0 pads with zeros, 1 with blanks, other
// not at all.
void makedate(char* buff, char sep, int zpad);
// Splits a date text into day, month and year; w gives the order of the
// numbers: 0 month-day-year, 1 day-month-year, 2 year-month-day.
void datevals(const char* s, std::int16_t* d, std::int16_t* m, std::int16_t* y, int w);
// 1 when day and month exist in the year, else 0.
std::int16_t valid_date(std::int16_t day, std::int16_t month, std::int16_t year);
// Day of the year, 1 to 366.
std::int16_t julian(std::int16_t day, std::int16_t month, std::int16_t year);
// 1 when the full year is a leap year, else 0.
std::int16_t leapyear(std::int16_t year);
// Weekday, 1 (Sunday) to 7 (Saturday).
std::int16_t day_digit(std::int16_t day, std::int16_t month, std::int16_t year);
// English name of month 1 to 12.
const char* monthname(std::int16_t month);
// x with its English ordinal suffix, in a buffer the next call overwrites.
const char* num_suffix(int x);
