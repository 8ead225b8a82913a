// host/files_win32.cpp: CreateFileA handles. A directory never opens for
// reading: without FILE_FLAG_BACKUP_SEMANTICS, CreateFileA refuses it.
#include <windows.h>

#include "host/files.h"

namespace host {
namespace {

// ReadFile and WriteFile count in DWORD; larger requests go in pieces.
constexpr std::size_t largestTransfer = 1u << 30;

HANDLE AsHandle(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

FileHandle FromHandle(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? noFile : reinterpret_cast<FileHandle>(handle);
}

DWORD TransferSize(std::size_t count) {
  return static_cast<DWORD>(count > largestTransfer ? largestTransfer : count);
}

}  // namespace

FileHandle OpenForReading(const char* name) {
  return FromHandle(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  DWORD got = 0;
  if (!ReadFile(AsHandle(file), buffer, TransferSize(capacity), &got, nullptr)) {
    // A pipe whose writer has gone reports its end this way: that is the end
    // of the data, not a failed read.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  }
  return static_cast<std::ptrdiff_t>(got);
}

void CloseReading(FileHandle file) { CloseHandle(AsHandle(file)); }

std::int64_t SizeOfOpenFile(FileHandle file) {
  // A device (NUL, CON) or a pipe has no length to ask for.
  if (GetFileType(AsHandle(file)) != FILE_TYPE_DISK) return 0;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(AsHandle(file), &size)) return -1;
  return size.QuadPart;
}

FileHandle CreateForWriting(const char* name) {
  return FromHandle(CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool WriteAll(FileHandle file, const char* bytes, std::size_t count) {
  while (count > 0) {
    DWORD written = 0;
    if (!WriteFile(AsHandle(file), bytes, TransferSize(count), &written, nullptr) || written == 0) {
      return false;
    }
    bytes += written;
    count -= written;
  }
  return true;
}

bool CloseWritten(FileHandle file) { return CloseHandle(AsHandle(file)) != 0; }

}  // namespace host
