// host/files_win32.cpp: CreateFileA handles. A directory never opens for
// reading: without FILE_FLAG_BACKUP_SEMANTICS, CreateFileA refuses it, as
// access denied.
#if defined(_WIN32)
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

// The errors that come from the system's own state, not from the file.
bool IsResourceError(DWORD error) {
  return error == ERROR_TOO_MANY_OPEN_FILES || error == ERROR_NOT_ENOUGH_MEMORY ||
         error == ERROR_OUTOFMEMORY || error == ERROR_NO_SYSTEM_RESOURCES;
}

// A disk file's identity; a device (NUL, CON) or a pipe has none, and
// neither has a folder, which no reader ever opens.
FileIdentity IdentityOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return FileIdentity{};
  }
  return FileIdentity{
      true, information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace

Opening OpenForReading(const char* name) {
  const HANDLE handle = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Opening{noFile, IsResourceError(GetLastError())};
  return Opening{FromHandle(handle), false};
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

FileIdentity IdentityOfOpenFile(FileHandle file) { return IdentityOfHandle(AsHandle(file)); }

FileIdentity IdentityOfName(const char* name) {
  // Opened for no access at all, only to be asked which file it is; a
  // folder opens too, and has no identity.
  const HANDLE handle = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FileIdentity{};
  const FileIdentity identity = IdentityOfHandle(handle);
  CloseHandle(handle);
  return identity;
}

FileHandle OpenForWriting(const char* name) {
  // OPEN_ALWAYS: an existing file keeps its bytes until they are written
  // over; CREATE_ALWAYS would empty it first.
  return FromHandle(CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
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

bool CutAtLength(FileHandle file, std::uint64_t length) {
  // A device (NUL, CON) or a pipe has no length to cut.
  if (GetFileType(AsHandle(file)) != FILE_TYPE_DISK) return true;
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(AsHandle(file), end, nullptr, FILE_BEGIN) && SetEndOfFile(AsHandle(file));
}

bool CloseWritten(FileHandle file) { return CloseHandle(AsHandle(file)) != 0; }

}  // namespace host
#endif  // defined(_WIN32)
