// host/files_posix.cpp: plain descriptors; interrupted calls are retried.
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

}  // namespace

FileHandle OpenForReading(const char* name) {
  const int fd = OpenRetrying(name, O_RDONLY);
  if (fd < 0) return noFile;
  struct stat status;
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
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

std::int64_t SizeWithReadWriteOpen(const char* name) {
  const int fd = OpenRetrying(name, O_RDWR);
  if (fd < 0) return -1;
  struct stat status;
  const std::int64_t size = fstat(fd, &status) == 0 ? status.st_size : 0;
  close(fd);
  return size;
}

FileHandle CreateForWriting(const char* name) {
  const int fd = OpenRetrying(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  return fd < 0 ? noFile : fd;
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
