// host/files_posix.cpp: plain descriptors, through the system calls of
// host/system_posix.h.
//
// Every open is made with O_NONBLOCK and the descriptor is then switched back
// to blocking transfers. An open for reading then never waits for a FIFO's
// writer (with none, the reads find the end at once), and an open for
// writing never waits for a FIFO's reader (with none, the open fails).
//
// A call the system interrupts (EINTR) is made again, up to
// mostInterruptions times in a row; one interrupted more often fails as
// any other failure of that call does.
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "host/files.h"
#include "host/system_posix.h"

namespace host {
namespace {

// No signal the program handles interrupts it, so an interrupted call is
// rare; a run that meets one this many times in a row stops trying.
constexpr int mostInterruptions = 100;

// A kernel lease (an oplock of Samba, a file-sync daemon) makes an open with
// O_NONBLOCK fail with EWOULDBLOCK while its holder is told to let go. The
// open is tried again every leaseWaitStep milliseconds, for some five seconds
// in all: well below the checker time limits of the testing systems (30 s),
// while a holder that lets go at once is waited for.
constexpr int leaseWaitStep = 10;
constexpr int mostLeaseWaits = 500;

template <class Call>
auto Retrying(Call call) {
  auto result = call();
  for (int again = 0; result < 0 && errno == EINTR && again < mostInterruptions; ++again) {
    result = call();
  }
  return result;
}

int FstatRetrying(int fd, struct stat* status) {
  return Retrying([&] { return sys::Fstat(fd, status); });
}

int StatRetrying(const char* name, struct stat* status) {
  return Retrying([&] { return sys::Stat(name, status); });
}

bool IsLeased(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

bool IsRegularFile(const char* name) {
  struct stat status;
  return StatRetrying(name, &status) == 0 && S_ISREG(status.st_mode);
}

// Opens without waiting, but for a lease on a regular file, whose holder is
// given its time to let go. errno tells a failure.
int OpenWaiting(const char* name, int flags, mode_t mode = 0) {
  const auto once = [&] {
    return Retrying([&] { return sys::Open(name, flags | O_CLOEXEC | O_NOCTTY, mode); });
  };
  int fd = once();
  if (fd >= 0 || !IsLeased(errno)) return fd;
  if (!IsRegularFile(name)) {
    // Some device that will not open now: there, and not waited for.
    errno = EWOULDBLOCK;
    return fd;
  }
  for (int wait = 0; wait < mostLeaseWaits && fd < 0 && IsLeased(errno); ++wait) {
    sys::Pause(leaseWaitStep);
    fd = once();
  }
  if (fd < 0 && IsLeased(errno)) errno = EWOULDBLOCK;
  return fd;
}

// Reads and writes on the descriptor wait again, as on any file.
bool BlockingAgain(int fd) {
  const int flags = Retrying([&] { return sys::Fcntl(fd, F_GETFL, 0); });
  return flags >= 0 && Retrying([&] { return sys::Fcntl(fd, F_SETFL, flags & ~O_NONBLOCK); }) == 0;
}

// The errors of an open that come from the system's own state, or that a
// file that is there gives, not a missing file: no descriptors or memory, an
// input/output error, a lease never let go, an interruption that did not
// end, a file too large to be opened.
bool IsResourceError(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM || error == EIO || IsLeased(error) ||
         error == EINTR || error == EOVERFLOW;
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

// The errors of a lock that a file system without locks gives.
bool NoLocksHere(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// A file this open created and could not make ready: removed again while it
// is empty and its name still names it. The lock is taken first, so that
// another run that opened it meanwhile has written it whole or not at all:
// a file it wrote is its result, and stays, as does one that cannot be
// locked where locks are had.
void RemoveUnready(int fd, const char* name) {
  if (Retrying([&] { return sys::Flock(fd, LOCK_EX); }) != 0 && !NoLocksHere(errno)) return;
  struct stat status;
  if (FstatRetrying(fd, &status) == 0 && status.st_size == 0) DiscardCreated(fd, name);
}

}  // namespace

Opening OpenForReading(const char* name) {
  const int fd = OpenWaiting(name, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return Opening{noFile, IsResourceError(errno)};
  // The file is there: whatever fails from here on is the system's fault.
  struct stat status;
  if (FstatRetrying(fd, &status) != 0 || !BlockingAgain(fd)) {
    sys::Close(fd);
    return Opening{noFile, true};
  }
  if (S_ISDIR(status.st_mode)) {
    sys::Close(fd);
    return Opening{};
  }
  return Opening{fd, false};
}

std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  const int fd = static_cast<int>(file);
  for (int interrupted = 0; interrupted <= mostInterruptions;) {
    const ssize_t n = sys::Read(fd, buffer, capacity);
    if (n >= 0) return n;
    if (errno == EINTR) {
      ++interrupted;
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    // A descriptor the process was given in non-blocking mode (standard
    // input, whose mode is shared with whoever started the process and so
    // left as it is): wait for data as a blocking read would.
    pollfd waiting{fd, POLLIN, 0};
    if (sys::Poll(&waiting, 1, -1) < 0) {
      if (errno != EINTR) return -1;
      ++interrupted;
    }
  }
  return -1;
}

void CloseReading(FileHandle file) { sys::Close(static_cast<int>(file)); }

std::int64_t SizeOfOpenFile(FileHandle file) {
  struct stat status;
  if (FstatRetrying(static_cast<int>(file), &status) != 0) return -1;
  return status.st_size;
}

FileIdentity IdentityOfOpenFile(FileHandle file, const char*) {
  if (file == noFile) return FileIdentity{identityNotComparable};
  struct stat status;
  if (FstatRetrying(static_cast<int>(file), &status) != 0) return FileIdentity{};
  return IdentityOf(status);
}

FileIdentity IdentityOfName(const char* name) {
  struct stat status;
  if (StatRetrying(name, &status) != 0) {
    return ReachesNoFile(errno) ? FileIdentity{identityNotComparable} : FileIdentity{};
  }
  return IdentityOf(status);
}

WriteOpening OpenForWriting(const char* name) {
  // A disk is never written: refused by its name before it is opened, and
  // by the opened file below, should the name have changed in between.
  struct stat status;
  if (StatRetrying(name, &status) == 0 && S_ISBLK(status.st_mode)) return WriteOpening{};
  // Exclusive creation tells whether this run made the file. Any other
  // failure than its being there falls back on opening what is there, and a
  // name that is gone again (another run removed it) or that is a link to
  // nothing on the open that may create, which is never taken for this
  // run's creation.
  constexpr int flags = O_WRONLY | O_NONBLOCK;
  WriteOpening opening{OpenWaiting(name, flags | O_CREAT | O_EXCL, 0666), true};
  if (opening.file < 0) {
    opening = WriteOpening{OpenWaiting(name, flags), false};
    if (opening.file < 0 && errno == ENOENT)
      opening.file = OpenWaiting(name, flags | O_CREAT, 0666);
    if (opening.file < 0) return WriteOpening{};
  }
  const int fd = static_cast<int>(opening.file);
  if (FstatRetrying(fd, &status) != 0 || S_ISBLK(status.st_mode) || !BlockingAgain(fd)) {
    if (opening.created) RemoveUnready(fd, name);
    sys::Close(fd);
    return WriteOpening{};
  }
  return opening;
}

LockState LockWritten(FileHandle file) {
  const int fd = static_cast<int>(file);
  struct stat status;
  if (FstatRetrying(fd, &status) != 0) return lockFailed;
  if (!S_ISREG(status.st_mode)) return lockNone;
  if (Retrying([&] { return sys::Flock(fd, LOCK_EX); }) == 0) return lockTaken;
  return NoLocksHere(errno) ? lockNone : lockFailed;
}

bool DiscardCreated(FileHandle file, const char* name) {
  // Another run may have removed the name and made a new file of it since:
  // that file is not this run's to remove.
  if (!SameFile(IdentityOfName(name), IdentityOfOpenFile(file, name))) return false;
  return Retrying([&] { return sys::Unlink(name); }) == 0;
}

WritePlan PlanWriting(FileHandle file, std::uint64_t length) {
  const int fd = static_cast<int>(file);
  struct stat status;
  if (FstatRetrying(fd, &status) != 0) return WritePlan{};
  // Only a regular file has a length of its own to cut, and a size limit.
  if (!S_ISREG(status.st_mode)) return WritePlan{true, false};
  if (length > sys::FileSizeLimit()) return WritePlan{};
  // A file system that refuses to cut the file refuses this cut, which
  // changes nothing, as well.
  if (Retrying([&] { return sys::Ftruncate(fd, status.st_size); }) != 0) return WritePlan{};
  return WritePlan{true, true};
}

FileHandle KeepOpen(FileHandle file) {
  const int fd = sys::Fcntl(static_cast<int>(file), F_DUPFD_CLOEXEC, 0);
  return fd < 0 ? noFile : fd;
}

bool WriteAll(FileHandle file, const char* bytes, std::size_t count) {
  int interrupted = 0;
  while (count > 0) {
    const ssize_t n = sys::Write(static_cast<int>(file), bytes, count);
    if (n < 0 && errno == EINTR && ++interrupted <= mostInterruptions) continue;
    if (n <= 0) return false;
    interrupted = 0;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

bool CutAtLength(FileHandle file, std::uint64_t length) {
  return Retrying([&] {
           return sys::Ftruncate(static_cast<int>(file), static_cast<off_t>(length));
         }) == 0;
}

bool CloseWritten(FileHandle file) { return sys::Close(static_cast<int>(file)) == 0; }

}  // namespace host
#endif  // !defined(_WIN32)
