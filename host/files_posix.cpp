// host/files_posix.cpp: plain descriptors; interrupted calls are retried.
//
// Every open is made with O_NONBLOCK and the descriptor is then switched back
// to blocking transfers. An open for reading then never waits for a FIFO's
// writer (with none, the reads find the end at once), and an open for
// writing never waits for a FIFO's reader (with none, the open fails).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/files.h"

namespace host {
namespace {

int OpenRetrying(const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = open(name, flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Reads and writes on the descriptor wait again, as on any file.
bool BlockingAgain(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

FileHandle OpenForReading(const char* name) {
  const int fd = OpenRetrying(name, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return noFile;
  struct stat status;
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode) || !BlockingAgain(fd)) {
    close(fd);
    return noFile;
  }
  return fd;
}

std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  ssize_t n;
  do {
    n = read(static_cast<int>(file), buffer, capacity);
  } while (n < 0 && errno == EINTR);
  return n < 0 ? -1 : n;
}

void CloseReading(FileHandle file) { close(static_cast<int>(file)); }

std::int64_t SizeOfOpenFile(FileHandle file) {
  struct stat status;
  if (fstat(static_cast<int>(file), &status) != 0) return -1;
  return status.st_size;
}

FileHandle CreateForWriting(const char* name) {
  const int fd = OpenRetrying(name, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0666);
  if (fd < 0) return noFile;
  if (!BlockingAgain(fd)) {
    close(fd);
    return noFile;
  }
  return fd;
}

bool WriteAll(FileHandle file, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t n = write(static_cast<int>(file), bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

bool CloseWritten(FileHandle file) { return close(static_cast<int>(file)) == 0; }

}  // namespace host
