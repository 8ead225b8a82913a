// host/system_posix.h: the system calls the POSIX file services make, one
// routine each, as the system gives them: -1 (or a negative count) with errno
// on failure. Internal to the POSIX host; tests link the file services with
// a stand-in that gives chosen errors.
#pragma once

#if !defined(_WIN32)
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace host::sys {

int Open(const char* name, int flags, mode_t mode);
int Close(int fd);
int Fstat(int fd, struct stat* status);
int Stat(const char* name, struct stat* status);
int Fcntl(int fd, int command, int argument);
int Flock(int fd, int operation);
int Ftruncate(int fd, off_t length);
ssize_t Read(int fd, void* buffer, std::size_t count);
ssize_t Write(int fd, const void* bytes, std::size_t count);
int Poll(pollfd* fds, nfds_t count, int timeout);
int Unlink(const char* name);
// The largest file the process may write (RLIMIT_FSIZE's soft limit);
// UINT64_MAX when there is none, or when it cannot be asked.
std::uint64_t FileSizeLimit();
// Waits the milliseconds.
void Pause(int milliseconds);

}  // namespace host::sys
#endif  // !defined(_WIN32)
