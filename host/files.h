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

// Opens an existing file for sequential reading, read-only. A directory or a
// missing file gives noFile. The open never waits: a FIFO that nobody writes
// opens at once and reads as an empty file.
FileHandle OpenForReading(const char* name);

// Reads up to capacity bytes. Returns the count, 0 at the end of the file, or
// -1 when the read failed.
std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity);

void CloseReading(FileHandle file);

// The length in bytes of a file open for reading, asked of that same handle,
// so that no access beyond reading is ever needed. 0 for what has no length
// (a device, a pipe); -1 when the system refuses the question.
std::int64_t SizeOfOpenFile(FileHandle file);

// Creates or replaces a file for writing. noFile on failure. The open never
// waits: a FIFO that nobody reads fails to open.
FileHandle CreateForWriting(const char* name);

// Writes all bytes, retrying interrupted and partial writes; false when any
// of them could not be written. The host's one such loop: the standard
// streams and the console's target are written through it too, each with a
// handle of its own kind.
bool WriteAll(FileHandle file, const char* bytes, std::size_t count);

// Closes a written file; false when the close reports a failure.
bool CloseWritten(FileHandle file);

}  // namespace host
