// host/system_posix.cpp: the system calls of host/system_posix.h.
#if !defined(_WIN32)
#include "host/system_posix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace host::sys {

// The mode is passed on every call, but open reads it only when the flags can create a file.
int Open(const char* name, int flags, mode_t mode) { return open(name, flags, mode); }
int Close(int fd) { return close(fd); }
int Fstat(int fd, struct stat* status) { return fstat(fd, status); }
int Stat(const char* name, struct stat* status) { return stat(name, status); }
int Fcntl(int fd, int command, int argument) { return fcntl(fd, command, argument); }
int Flock(int fd, int operation) { return flock(fd, operation); }
int Ftruncate(int fd, off_t length) { return ftruncate(fd, length); }
ssize_t Read(int fd, void* buffer, std::size_t count) { return read(fd, buffer, count); }
// May take fewer bytes than count, or fail with EINTR; nothing is retried here, so the caller must
// loop.
ssize_t Write(int fd, const void* bytes, std::size_t count) { return write(fd, bytes, count); }
int Poll(pollfd* fds, nfds_t count, int timeout) { return poll(fds, count, timeout); }
int Unlink(const char* name) { return unlink(name); }

std::uint64_t FileSizeLimit() {
  rlimit limit;
  // RLIM_INFINITY differs between systems, so it is mapped to one fixed value that compares above
  // any real size.
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

void Pause(int milliseconds) {
  // nanosleep refuses a nanosecond part of 1000000000 or more, hence the split: 1500 becomes 1
  // second and 500000000 nanoseconds.
  timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  // An interrupted wait is only a shorter one.
  nanosleep(&wait, nullptr);
}

}  // namespace host::sys
#endif  // !defined(_WIN32)
