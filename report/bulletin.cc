#include "report/bulletin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/fatal.h"
#include "app/run_settings.h"
#include "report/colour_codes.h"
#include "report/sections.h"
#include "report/title_lines.h"

namespace {

int failures = 0;

// Base name of the edition table; a letter or digit outside it gets QEL and
// the letter, so every edition has a name of its own.
const char* base_name(char letter, char* spare) {
  switch (letter) {
    case 'A': return "ART";
    case 'E': return "ALL";
    case 'L': return "LDS";
    case 'O': return "OWN";
    case 'S': return "SPORTS";
    case 'T': return "SCIEN";
    case 'U': return "USA";
    case 'W': return "WORLD";
    default: std::snprintf(spare, 5, "QEL%c", letter); return spare;
  }
}

// The report as DOS text: every line feed stored as carriage return and line feed.
std::string dos_text(const char* text, std::size_t length) {
  std::string converted;
  converted.reserve(length + length / 16);
  const char* end = text + length;
  for (const char* line = text; line < end;) {
    const char* feed = static_cast<const char*>(std::memchr(line, '\n', end - line));
    if (!feed) {
      converted.append(line, end);
      break;
    }
    converted.append(line, feed).append("\r\n");
    line = feed + 1;
  }
  return converted;
}

// Mode of a new bulletin: the old bulletin's, or what a new file would get.
mode_t bulletin_mode(const char* name) {
  struct stat status;
  if (stat(name, &status) == 0 && S_ISREG(status.st_mode)) return status.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The file that a bulletin name stands for: a symbolic link is followed, so
// that a bulletin linked into the BBS's own folder is replaced there.
std::string bulletin_target(const char* name) {
  struct stat status;
  if (lstat(name, &status) != 0 || !S_ISLNK(status.st_mode)) return name;
  if (char* real = realpath(name, nullptr)) {
    std::string target = real;
    std::free(real);
    return target;
  }
  char target[4096];  // a link to a file not there yet: the name it holds
  ssize_t length = readlink(name, target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : name;
}

// Writes bytes to a temporary file beside name and renames it over name.
// false, with errno set, when any step fails; no temporary file is left.
bool replace_file(const char* name, const std::string& bytes) {
  std::string target = bulletin_target(name);
  std::size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string temporary = folder + "." + target.substr(folder.size()) + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, bulletin_mode(target.c_str())) == 0 && write_all(fd, bytes) &&
            fsync(fd) == 0;
  int saved = errno;
  if (close(fd) != 0 && ok) ok = false, saved = errno;
  if (ok && rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (ok) saved = errno;
  unlink(temporary.c_str());
  errno = saved;
  return false;
}

void report_failure(const char* name) {
  const char* reason = std::strerror(errno);
  warn("\n%sError: Cannot write bulletin %s: %s\n%s", ansi(10, 0), name, reason, ansi(8, 0));
  ++failures;
}

// Writes the title lines and the sections into a memory stream.
bool render(int x, DATE* h, DATE* b, DATE* e, DATE* r, DATE* d, DATE* i, std::string* text) {
  char* buffer = nullptr;
  std::size_t length = 0;
  std::FILE* memory = open_memstream(&buffer, &length);
  if (!memory) return false;
  output = memory;
  ansi_color = x == 1 ? 1 : 0;
  bbs_title();
  title_screen();
  output_data(h, b, e, r, d, i);
  bool ok = std::fclose(memory) == 0;
  output = stdout;
  if (ok) *text = dos_text(buffer, length);
  std::free(buffer);
  return ok;
}

}  // namespace

void make_blt(int x, DATE* h, DATE* b, DATE* e, DATE* r, DATE* d, DATE* i) {
  std::int16_t saved_color = ansi_color, saved_wait = wait;
  wait = 0;
  std::string name = output_blt_fname(edition);
  if (x == 1) name += 'G';
  std::string text;
  bool ok = render(x, h, b, e, r, d, i, &text) && replace_file(name.c_str(), text);
  ansi_color = saved_color;
  wait = saved_wait;
  if (!ok) report_failure(name.c_str());
}

const char* output_blt_fname(char x) {
  static char name[10];
  char spare[5];
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(x)));
  std::snprintf(name, sizeof name, "%s%s", base_name(letter, spare), Pcboard_Logoff == 1 ? "0" : "");
  return name;
}

int bulletin_failures() { return failures; }
