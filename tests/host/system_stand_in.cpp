// tests/host/system_stand_in.cpp
#include "tests/host/system_stand_in.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "host/system_posix.h"

namespace {

// The wrappers of real calls in host::sys ask Fails first: it counts the call and says whether a
// test wants it to fail, giving -1 with the injected errno, and otherwise the real POSIX call is
// made. Counts, injections and the disk flags all live in this one object, so a test sets it up
// through System() and clears it with ResetSystem() before the next case.
StandIn standIn;

// Counts the call; true, with errno set, when it is one to fail.
bool Fails(const char* call) {
  // A missing entry starts at 0, so the first call is number 1; calls made to fail are counted
  // too.
  const int made = ++standIn.calls[call];
  for (const Injection& injection : standIn.injections) {
    if (injection.call != call || made < injection.from) continue;
    // With from 2 and times 3, calls 2, 3 and 4 fail and call 5 goes through.
    if (injection.times != 0 && made >= injection.from + injection.times) continue;
    errno = injection.error;
    return true;
  }
  return false;
}

void SeemADisk(bool disk, struct stat* status) {
  // Only the file type bits change; the permission bits stay as the real call gave them.
  if (disk) status->st_mode = (status->st_mode & ~S_IFMT) | S_IFBLK;
}

}  // namespace

StandIn& System() { return standIn; }

void ResetSystem() { standIn = StandIn(); }

namespace host::sys {

int Open(const char* name, int flags, mode_t mode) {
  return Fails("open") ? -1 : open(name, flags, mode);
}
int Close(int fd) {
  // A close that fails still releases the descriptor, as on Linux.
  const bool fails = Fails("close");
  const int result = close(fd);
  return fails ? -1 : result;
}
int Fstat(int fd, struct stat* status) {
  if (Fails("fstat")) return -1;
  const int result = fstat(fd, status);
  SeemADisk(standIn.diskByHandle, status);
  return result;
}
int Stat(const char* name, struct stat* status) {
  if (Fails("stat")) return -1;
  const int result = stat(name, status);
  // Only a stat that succeeded has filled the status.
  if (result == 0) SeemADisk(standIn.diskByName, status);
  return result;
}
int Fcntl(int fd, int command, int argument) {
  return Fails("fcntl") ? -1 : fcntl(fd, command, argument);
}
int Flock(int fd, int operation) { return Fails("flock") ? -1 : flock(fd, operation); }
int Ftruncate(int fd, off_t length) { return Fails("ftruncate") ? -1 : ftruncate(fd, length); }
ssize_t Read(int fd, void* buffer, std::size_t count) {
  return Fails("read") ? -1 : read(fd, buffer, count);
}
ssize_t Write(int fd, const void* bytes, std::size_t count) {
  return Fails("write") ? -1 : write(fd, bytes, count);
}
int Poll(pollfd* fds, nfds_t count, int timeout) {
  return Fails("poll") ? -1 : poll(fds, count, timeout);
}
int Unlink(const char* name) { return Fails("unlink") ? -1 : unlink(name); }
std::uint64_t FileSizeLimit() { return standIn.fileSizeLimit; }
void Pause(int) { ++standIn.pauses; }

}  // namespace host::sys
