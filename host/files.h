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
// missing file gives noFile.
FileHandle OpenForReading(const char* name);

// Reads up to capacity bytes. Returns the count, 0 at the end of the file, or
// -1 when the read failed.
std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity);

void CloseReading(FileHandle file);

// The file's length in bytes, learnt through a second open that asks for
// read and write access; nothing is written. -1 when that open fails.
std::int64_t SizeWithReadWriteOpen(const char* name);

// Creates or replaces a file for writing. noFile on failure.
FileHandle CreateForWriting(const char* name);

// Writes all bytes; false when any of them could not be written.
bool WriteAll(FileHandle file, const char* bytes, std::size_t count);

// Closes a written file; false when the close reports a failure.
bool CloseWritten(FileHandle file);

}  // namespace host
