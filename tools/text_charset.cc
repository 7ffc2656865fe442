#include "tools/text_charset.h"

#include <strings.h>

#include <cstdint>
#include <vector>

namespace {

// Code page 437 from 0x80 on, as code points.
const std::uint16_t cp437_high[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Plain letters for U+00C0 to U+00FF and for U+0100 to U+017F.
const char* const latin1_letters[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "Th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y"};
const char extended_letters[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// Code points of text when it is valid UTF-8; false when it is not.
bool decode_utf8(const std::string& text, std::vector<std::uint32_t>* points) {
  for (std::size_t k = 0; k < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[k]);
    int more = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2
               : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
    if (more < 0 || (more > 0 && k + more >= text.size())) return false;
    std::uint32_t point = more == 0 ? lead : lead & (0x3F >> more);
    for (int n = 1; n <= more; ++n) {
      unsigned char next = static_cast<unsigned char>(text[k + n]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if ((more == 2 && point < 0x800) || (more == 3 && point < 0x10000)) return false;
    points->push_back(point);
    k += more + 1;
  }
  return true;
}

void append_utf8(std::uint32_t point, std::string* out) {
  if (point < 0x80) {
    *out += static_cast<char>(point);
  } else if (point < 0x800) {
    *out += static_cast<char>(0xC0 | point >> 6);
    *out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    *out += static_cast<char>(0xE0 | point >> 12);
    *out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    *out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | point >> 18);
    *out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    *out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    *out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Plain text for a character that the set lacks: typographic quotes and
// dashes, spaces, and letters with accents; null when there is none.
const char* plain_form(std::uint32_t point) {
  switch (point) {
    case 0x00A0: case 0x2002: case 0x2003: case 0x2009: case 0x202F: return " ";
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x00B4: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x00AB: case 0x00BB:
      return "\"";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: return "-";
    case 0x2026: return "...";
    case 0x00A9: return "(c)";
    case 0x00AE: return "(R)";
    case 0x00B7: case 0x2022: return "*";
  }
  if (point >= 0xC0 && point <= 0xFF) return latin1_letters[point - 0xC0];
  if (point >= 0x100 && point <= 0x17F) {
    static char letter[2];
    letter[0] = extended_letters[point - 0x100];
    return letter;
  }
  return nullptr;
}

// The byte of point in code page 437, or 0 when it has none there.
unsigned char cp437_byte(std::uint32_t point) {
  if (point == 0xA0) return 0;  // shown as a blank, so written as one
  for (int k = 0; k < 128; ++k) {
    if (cp437_high[k] == point) return static_cast<unsigned char>(0x80 + k);
  }
  return 0;
}

void append_point(std::uint32_t point, Charset charset, std::string* out, int* unknown) {
  if (point == '\t') point = ' ';
  if (point < 0x20 || (point >= 0x7F && point < 0xA0)) return;
  if (point < 0x80) {
    *out += static_cast<char>(point);
  } else if (charset == Charset::utf8) {
    append_utf8(point, out);
  } else if (charset == Charset::latin1 && point <= 0xFF && point != 0xA0) {
    *out += static_cast<char>(point);
  } else if (unsigned char byte = charset == Charset::cp437 ? cp437_byte(point) : 0) {
    *out += static_cast<char>(byte);
  } else if (const char* plain = plain_form(point)) {
    *out += plain;
  } else {
    *out += '?';
    ++*unknown;
  }
}

}  // namespace

bool charset_named(const char* name, Charset* charset) {
  if (strcasecmp(name, "cp437") == 0) *charset = Charset::cp437;
  else if (strcasecmp(name, "latin1") == 0) *charset = Charset::latin1;
  else if (strcasecmp(name, "ascii") == 0) *charset = Charset::ascii;
  else if (strcasecmp(name, "utf-8") == 0 || strcasecmp(name, "utf8") == 0) *charset = Charset::utf8;
  else return false;
  return true;
}

std::string library_text(const std::string& text, Charset charset, int* unknown) {
  std::vector<std::uint32_t> points;
  if (!decode_utf8(text, &points)) {
    points.clear();
    for (char c : text) points.push_back(static_cast<unsigned char>(c));
  }
  std::string out;
  for (std::uint32_t point : points) append_point(point, charset, &out, unknown);
  return out;
}
