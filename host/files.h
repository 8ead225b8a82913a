// host/files.h: the file operations the readers and the result file need.
//
// Each call reports failure by its result; nothing here prints or ends the
// run. Names are NUL-terminated bytes passed to the system unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

using FileHandle = std::intptr_t;
constexpr FileHandle noFile = -1;

// What an open for reading gave: the handle, or noFile and whether the
// system failed rather than the file being missing: for want of its own
// resources (descriptors, handles, memory, an input/output error), or on a
// file that is there (POSIX: a lease whose holder did not let go, a call
// interrupted again and again, a file too large to open, any failure after
// the open). Such a failure says nothing about the file, so it must not be
// taken for a missing one.
struct Opening {
  FileHandle file = noFile;
  bool resourceFault = false;
};

// Opens an existing file for sequential reading, read-only. A directory or a
// missing file gives noFile. The open never waits: a FIFO that nobody writes
// opens at once and reads as an empty file. The one wait is for a regular
// file under a lease (POSIX), whose holder is told to let go: some five
// seconds at most, then the open fails as the system's fault.
Opening OpenForReading(const char* name);

// Reads up to capacity bytes, waiting for data as a blocking read does, even
// on a handle the process was given in non-blocking mode. Returns the count,
// 0 at the end of the file, or -1 when the read failed.
std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity);

void CloseReading(FileHandle file);

// The length in bytes of a file open for reading, asked of that same handle,
// so that no access beyond reading is ever needed. 0 for what has no length
// (a device, a pipe); -1 when the system refuses the question.
std::int64_t SizeOfOpenFile(FileHandle file);

// Which file a handle or a name is, as far as writing one could destroy the
// other. Three states:
// - known: a file that holds data of its own, by the device and the file's
//   number on it (POSIX), the volume's serial number and the file's ID
//   (Windows); or a block device, by its device number (POSIX st_rdev), or a
//   Windows device path (\\.\...) by its name without regard to case. Two
//   names of one file (a link, a hard link, another case on Windows) have
//   the same identity;
// - not comparable: nothing that writing could destroy, or nothing at all:
//   a FIFO, a pipe, a character device (/dev/null, NUL), a folder, and a name
//   that reaches no file (none there, a missing or forbidden folder on its
//   way, too long a name, too many links: POSIX ENOENT, ENOTDIR, EACCES,
//   ENAMETOOLONG, ELOOP; on Windows every failure but the four resource
//   codes, as for the open);
// - unknown: the system could not tell, for want of its own resources or
//   for an input/output error (POSIX EIO, ENOMEM, ENFILE, EMFILE, EOVERFLOW
//   and anything else unexpected; the four Windows resource codes): it may
//   be any file. The state a FileIdentity starts in.
enum IdentityState : std::uint8_t {
  identityUnknown = 0,
  identityNotComparable,
  identityKnown,
};

struct FileIdentity {
  IdentityState state = identityUnknown;
  // For a known identity: a device (its number or name) rather than a file
  // on one, and the two numbers.
  bool device = false;
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
};

// Both known and the same file.
inline bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.state == identityKnown && b.state == identityKnown && a.device == b.device &&
         a.volume == b.volume && a.index == b.index;
}

// Whether writing the file written could destroy the file read: either
// identity unknown, or both known and the same. A written file that is not
// comparable (about to be created, a FIFO, /dev/null) destroys nothing.
inline bool MayBeSameFile(const FileIdentity& written, const FileIdentity& read) {
  if (written.state != identityKnown) return written.state == identityUnknown;
  return read.state == identityUnknown || SameFile(written, read);
}

// The identity of a file open for reading or writing, asked of its handle;
// the name it was opened by (empty for a stream) is needed only for a
// Windows device path, which is compared by name. noFile is not comparable.
FileIdentity IdentityOfOpenFile(FileHandle file, const char* name);

// The identity of the file a name stands for now, links followed; a name
// that reaches no file is not comparable, so a file about to be created is
// compared before it exists.
FileIdentity IdentityOfName(const char* name);

// A file open for writing, and whether this open created it.
struct WriteOpening {
  FileHandle file = noFile;
  bool created = false;
};

// Opens a file for writing from its start: creates it when the name names
// none (created), else opens the existing one, which is not emptied: its old
// bytes stay until the new ones are written over them and CutAtLength drops
// the rest. noFile on failure. The open never waits: a FIFO that nobody
// reads fails to open; a lease is waited for as by OpenForReading. A name
// that named a file a moment ago and none now (removed by another run, or a
// link to nothing) is opened as an open that may create, and counts as not
// created. A disk is refused, noFile: on POSIX a block device, by its name
// before any open and by the opened file after it; on Windows a handle that
// is a disk or a volume, closed again unwritten. A file the open created and then could not make
// ready for writing is removed again while it is empty and its name names it.
WriteOpening OpenForWriting(const char* name);

enum LockState : std::uint8_t {
  // No lock taken, and none to be had: no regular file, or a file system,
  // or a host, without such locks (Windows, where the file is opened without
  // write sharing instead); that is no failure.
  lockNone = 0,
  lockTaken,
  // The system failed to lock a file that can be locked, or to tell what
  // the file is.
  lockFailed,
};

// Takes an exclusive advisory lock on a regular file open for writing,
// waiting while another process holds it; the close of the file's last
// handle releases it.
LockState LockWritten(FileHandle file);

// What writing a text of the length into a file open for writing takes,
// asked before its first byte, so that every failure that can be found
// before it is: not ready when the file cannot be asked what it is, when the
// text would pass the file-size limit (POSIX RLIMIT_FSIZE), or when the file
// system refuses to cut the file. A file that has no length to cut (a FIFO,
// a character device, a terminal; on Windows NUL, a pipe) is ready and is
// not cut.
struct WritePlan {
  bool ready = false;
  bool cut = false;
};
WritePlan PlanWriting(FileHandle file, std::uint64_t length);

// A second handle of the same open file, closed by CloseWritten too; noFile
// when the system gives none. While it is open the file's lock is held and
// DiscardCreated can still remove the file, after the first handle's close
// has failed.
FileHandle KeepOpen(FileHandle file);

// Removes a file that OpenForWriting created and that could not be written
// whole, before it is closed: on POSIX its name, only while the name still
// names that file; on Windows through the handle. False when nothing was
// removed.
bool DiscardCreated(FileHandle file, const char* name);

// Writes all bytes, retrying interrupted and partial writes; false when any
// of them could not be written. The host's one such loop: the standard
// streams and the console's target are written through it too, each with a
// handle of its own kind.
bool WriteAll(FileHandle file, const char* bytes, std::size_t count);

// Ends a file open for writing, one whose WritePlan says to cut it, at the
// length: what the old text held beyond the new goes. False when it could
// not be cut.
bool CutAtLength(FileHandle file, std::uint64_t length);

// Closes a written file; false when the close reports a failure.
bool CloseWritten(FileHandle file);

}  // namespace host
