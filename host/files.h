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
// system failed for want of its own resources (descriptors, handles, memory,
// an input/output error) rather than for the file: such a failure says
// nothing about the file, so it must not be taken for a missing one.
struct Opening {
  FileHandle file = noFile;
  bool resourceFault = false;
};

// Opens an existing file for sequential reading, read-only. A directory or a
// missing file gives noFile. The open never waits: a FIFO that nobody writes
// opens at once and reads as an empty file.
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

// Which file a handle or a name is: the device and the file's number on it
// (POSIX), the volume's serial number and the file's ID (Windows). Two names
// of one file (a link, a hard link, another case on Windows) have the same
// identity. Known only for a file that holds data of its own, which writing
// would destroy: unknown for a device, a pipe or a FIFO (writing to
// /dev/null, or to NUL, harms nothing that is read), and where the system
// does not tell.
struct FileIdentity {
  bool known = false;
  std::uint64_t device = 0;
  std::uint64_t index = 0;
};

// Both known and the same file.
inline bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.device == b.device && a.index == b.index;
}

// The identity of a file open for reading.
FileIdentity IdentityOfOpenFile(FileHandle file);

// The identity of the file a name stands for, links followed; unknown when
// there is none, so a file about to be created is compared before it exists.
FileIdentity IdentityOfName(const char* name);

// Opens a file for writing from its start, creating it when there is none.
// An existing file is not emptied: its old bytes stay until the new ones are
// written over them and CutAtLength drops the rest. noFile on failure. The
// open never waits: a FIFO that nobody reads fails to open.
FileHandle OpenForWriting(const char* name);

// Writes all bytes, retrying interrupted and partial writes; false when any
// of them could not be written. The host's one such loop: the standard
// streams and the console's target are written through it too, each with a
// handle of its own kind.
bool WriteAll(FileHandle file, const char* bytes, std::size_t count);

// Ends a file open for writing at the length: what the old text held beyond
// the new goes. A file that has no length to cut (a FIFO, a device, a
// terminal) is left alone, which is no failure; false when a file that has
// one could not be cut.
bool CutAtLength(FileHandle file, std::uint64_t length);

// Closes a written file; false when the close reports a failure.
bool CloseWritten(FileHandle file);

}  // namespace host
