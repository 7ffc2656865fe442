#include "tools/library_write.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/library_name.h"

namespace {

// The file that path stands for: the target of a symbolic link, else path.
std::string real_target(const std::string& path) {
  struct stat status;
  char real[PATH_MAX];
  if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && realpath(path.c_str(), real))
    return real;
  return path;
}

// Mode for the file at path: its own when it exists, else what the umask
// leaves of read and write for all.
mode_t mode_for(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool write_all(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

void report(const std::string& path) {
  std::fprintf(stderr, "qel-import: %s: %s\n", path.c_str(), std::strerror(errno));
}

}  // namespace

bool write_library(const std::string& path, const std::string& bytes) {
  std::string target = real_target(path);
  // the name is no library name, so that qel never opens a half-written file
  std::string temporary = directory_of(target) + "/.qel-import-XXXXXX";
  int fd = mkstemp(&temporary[0]);
  if (fd < 0) {
    report(temporary);
    return false;
  }
  bool written = fchmod(fd, mode_for(target)) == 0 && write_all(fd, bytes) && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temporary.c_str(), target.c_str()) == 0) return true;
  if (written) error = errno;
  unlink(temporary.c_str());
  errno = error;
  report(target);
  return false;
}
