// host/files_posix.cpp: plain descriptors; interrupted calls are retried.
//
// Every open is made with O_NONBLOCK and the descriptor is then switched back
// to blocking transfers. An open for reading then never waits for a FIFO's
// writer (with none, the reads find the end at once), and an open for
// writing never waits for a FIFO's reader (with none, the open fails).
#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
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

// The errors that come from the system's own state, not from the file.
bool IsResourceError(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == EIO;
}

// The errors of a name that reaches no file: it cannot be the file written.
bool ReachesNoFile(int error) {
  return error == ENOENT || error == ENOTDIR || error == EACCES || error == ENAMETOOLONG ||
         error == ELOOP;
}

FileIdentity IdentityOf(const struct stat& status) {
  if (S_ISREG(status.st_mode)) {
    return FileIdentity{identityKnown, false, static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
  }
  // A disk written over loses what it holds, whichever name it is given.
  if (S_ISBLK(status.st_mode)) {
    return FileIdentity{identityKnown, true, 0, static_cast<std::uint64_t>(status.st_rdev)};
  }
  return FileIdentity{identityNotComparable};
}

}  // namespace

Opening OpenForReading(const char* name) {
  const int fd = OpenRetrying(name, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return Opening{noFile, IsResourceError(errno)};
  struct stat status;
  if (fstat(fd, &status) != 0 || !BlockingAgain(fd)) {
    const bool resourceFault = IsResourceError(errno);
    close(fd);
    return Opening{noFile, resourceFault};
  }
  if (S_ISDIR(status.st_mode)) {
    close(fd);
    return Opening{};
  }
  return Opening{fd, false};
}

std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  const int fd = static_cast<int>(file);
  for (;;) {
    const ssize_t n = read(fd, buffer, capacity);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    // A descriptor the process was given in non-blocking mode (standard
    // input, whose mode is shared with whoever started the process and so
    // left as it is): wait for data as a blocking read would.
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, -1) < 0 && errno != EINTR) return -1;
  }
}

void CloseReading(FileHandle file) { close(static_cast<int>(file)); }

std::int64_t SizeOfOpenFile(FileHandle file) {
  struct stat status;
  if (fstat(static_cast<int>(file), &status) != 0) return -1;
  return status.st_size;
}

FileIdentity IdentityOfOpenFile(FileHandle file, const char*) {
  if (file == noFile) return FileIdentity{identityNotComparable};
  struct stat status;
  if (fstat(static_cast<int>(file), &status) != 0) return FileIdentity{};
  return IdentityOf(status);
}

FileIdentity IdentityOfName(const char* name) {
  struct stat status;
  if (stat(name, &status) != 0) {
    return ReachesNoFile(errno) ? FileIdentity{identityNotComparable} : FileIdentity{};
  }
  return IdentityOf(status);
}

WriteOpening OpenForWriting(const char* name) {
  // Exclusive creation tells whether this run made the file. Any other
  // failure than its being there falls back on opening what is there, and a
  // name that is gone again (another run removed it) or that is a link to
  // nothing on the open that may create, which is never taken for this
  // run's creation.
  constexpr int flags = O_WRONLY | O_NONBLOCK;
  WriteOpening opening{OpenRetrying(name, flags | O_CREAT | O_EXCL, 0666), true};
  if (opening.file < 0) {
    opening = WriteOpening{OpenRetrying(name, flags), false};
    if (opening.file < 0 && errno == ENOENT)
      opening.file = OpenRetrying(name, flags | O_CREAT, 0666);
    if (opening.file < 0) return WriteOpening{};
  }
  if (!BlockingAgain(static_cast<int>(opening.file))) {
    // A file this open made is not left behind, empty, for a result.
    if (opening.created) DiscardCreated(opening.file, name);
    close(static_cast<int>(opening.file));
    return WriteOpening{};
  }
  return opening;
}

bool LockWritten(FileHandle file) {
  const int fd = static_cast<int>(file);
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  int result;
  do {
    result = flock(fd, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool DiscardCreated(FileHandle file, const char* name) {
  // Another run may have removed the name and made a new file of it since:
  // that file is not this run's to remove.
  if (!SameFile(IdentityOfName(name), IdentityOfOpenFile(file, name))) return false;
  return unlink(name) == 0;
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

bool CutAtLength(FileHandle file, std::uint64_t length) {
  struct stat status;
  if (fstat(static_cast<int>(file), &status) != 0) return false;
  // Only a regular file has a length of its own to cut.
  if (!S_ISREG(status.st_mode)) return true;
  int result;
  do {
    result = ftruncate(static_cast<int>(file), static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool CloseWritten(FileHandle file) { return close(static_cast<int>(file)) == 0; }

}  // namespace host
#endif  // !defined(_WIN32)
