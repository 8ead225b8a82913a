// host/streams_win32.cpp: the handles GetStdHandle gives. A process started
// without one of them gets a null handle: writes to it fail, and so do reads.
#define WIN32_LEAN_AND_MEAN
// MinGW's C++ headers may have defined it already.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "host/streams.h"

namespace host {
namespace {

// WriteFile counts in DWORD; larger requests go in pieces.
constexpr std::size_t largestStreamTransfer = 1u << 30;

bool WriteAllTo(DWORD stream, const char* bytes, std::size_t count) {
  const HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return count == 0;
  while (count > 0) {
    const DWORD piece =
        static_cast<DWORD>(count > largestStreamTransfer ? largestStreamTransfer : count);
    DWORD written = 0;
    if (!WriteFile(handle, bytes, piece, &written, nullptr) || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

}  // namespace

bool WriteStandardOutput(const char* bytes, std::size_t count) {
  return WriteAllTo(STD_OUTPUT_HANDLE, bytes, count);
}

bool WriteStandardError(const char* bytes, std::size_t count) {
  return WriteAllTo(STD_ERROR_HANDLE, bytes, count);
}

FileHandle StandardInput() {
  // A missing handle (null) is kept as it is, not taken for noFile: reading
  // it fails, which reports a read failure rather than a missing file.
  return reinterpret_cast<FileHandle>(GetStdHandle(STD_INPUT_HANDLE));
}

}  // namespace host
