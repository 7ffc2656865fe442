#include "tools/calendar_date.h"

#include <strings.h>

#include <cctype>
#include <cstring>

#include "tools/library_name.h"

namespace {

const char* const month_words[12] = {"january", "february", "march",     "april",
                                     "may",     "june",     "july",      "august",
                                     "september", "october", "november", "december"};
const char* const weekday_words[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

std::vector<std::string> tokens_of(const std::string& field) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : field + " ") {
    if (c == '/' || c == ' ' || c == '\t') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  return tokens;
}

bool starts_with(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && strncasecmp(text.c_str(), start.c_str(), start.size()) == 0;
}

// "Easter", "Easter+49", "Ostern-2": a name of Easter and a day offset.
bool is_easter(const std::string& token, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!starts_with(token, name)) continue;
    std::string offset = token.substr(name.size());
    if (offset.empty()) return true;
    if ((offset[0] == '+' || offset[0] == '-') && offset.size() > 1 &&
        std::strspn(offset.c_str() + 1, "0123456789") == offset.size() - 1)
      return true;
  }
  return false;
}

int month_of_word(std::string word);

// "Sun", "Thursday", "SunLast", "LastSun", "Sun+2": a weekday, which makes
// the date move from year to year.
bool is_weekday(const std::string& token) {
  if (month_of_word(token)) return false;
  std::string lower;
  for (char c : token) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : weekday_words) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

// Month 1-12 of a month name or its abbreviation of at least three
// letters, with or without a full stop; 0 for other text.
int month_of_word(std::string word) {
  if (!word.empty() && word.back() == '.') word.pop_back();
  if (word.size() < 3) return 0;
  for (int month = 1; month <= 12; ++month) {
    if (std::strlen(month_words[month - 1]) >= word.size() &&
        strncasecmp(month_words[month - 1], word.c_str(), word.size()) == 0)
      return month;
  }
  return 0;
}

// Value of one or two digits; 0 for other text.
int number_of(const std::string& token) {
  if (token.empty() || token.size() > 2 || std::strspn(token.c_str(), "0123456789") != token.size())
    return 0;
  return token.size() == 1 ? token[0] - '0' : (token[0] - '0') * 10 + (token[1] - '0');
}

// Month and day from the tokens of a plain date; false when they are none.
bool month_and_day(const std::vector<std::string>& tokens, int* month, int* day) {
  if (tokens.size() == 1) {
    *month = month_of_word(tokens[0]);
    *day = 1;  // a month alone stands for its first day
    return *month != 0;
  }
  if (tokens.size() != 2) return false;
  if (number_of(tokens[0]) && number_of(tokens[1])) {
    *month = number_of(tokens[0]);
    *day = number_of(tokens[1]);
  } else if (month_of_word(tokens[0]) && number_of(tokens[1])) {
    *month = month_of_word(tokens[0]);
    *day = number_of(tokens[1]);
  } else if (number_of(tokens[0]) && month_of_word(tokens[1])) {
    *day = number_of(tokens[0]);
    *month = month_of_word(tokens[1]);
  } else {
    return false;
  }
  return true;
}

}  // namespace

CalendarDate read_calendar_date(const std::string& field,
                                const std::vector<std::string>& easter_names) {
  std::vector<std::string> tokens = tokens_of(field);
  std::vector<std::string> names = {"Easter", "Paskha"};
  names.insert(names.end(), easter_names.begin(), easter_names.end());
  bool moving = false;
  for (std::string& token : tokens) {
    if (token == "*") return {Skip::every_month, 0, 0};
    if (is_easter(token, names)) return {Skip::easter, 0, 0};
    if (is_weekday(token)) return {Skip::weekday, 0, 0};
  }
  if (!tokens.empty() && tokens.back().size() > 1 && tokens.back().back() == '*') {
    moving = true;
    tokens.back().pop_back();
  }
  int month = 0, day = 0;
  if (!month_and_day(tokens, &month, &day)) return {Skip::not_understood, 0, 0};
  if (month < 1 || month > 12 || day < 1 || day > month_days(month))
    return {Skip::no_such_day, 0, 0};
  if (moving) return {Skip::moving, 0, 0};
  return {Skip::none, month, day};
}
