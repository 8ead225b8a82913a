// host/streams_win32.cpp: the handles GetStdHandle gives. A process started
// without one of them gets a null handle: writes to it fail, and so do reads.
#if defined(_WIN32)
#include <windows.h>

#include "host/streams.h"

namespace host {
namespace {

bool WriteStream(DWORD stream, const char* bytes, std::size_t count) {
  const HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return count == 0;
  return WriteAll(reinterpret_cast<FileHandle>(handle), bytes, count);
}

}  // namespace

bool WriteStandardOutput(const char* bytes, std::size_t count) {
  return WriteStream(STD_OUTPUT_HANDLE, bytes, count);
}

bool WriteStandardError(const char* bytes, std::size_t count) {
  return WriteStream(STD_ERROR_HANDLE, bytes, count);
}

FileHandle StandardInput() {
  // A missing handle (null) is kept as it is, not taken for noFile: reading
  // it fails, which reports a read failure rather than a missing file.
  return reinterpret_cast<FileHandle>(GetStdHandle(STD_INPUT_HANDLE));
}

}  // namespace host
#endif  // defined(_WIN32)
