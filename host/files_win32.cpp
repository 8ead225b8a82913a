// host/files_win32.cpp: CreateFileA handles. A directory never opens for
// reading: without FILE_FLAG_BACKUP_SEMANTICS, CreateFileA refuses it, as
// access denied.
#if defined(_WIN32)
#include <windows.h>
#include <winioctl.h>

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

FileIdentity Failed(DWORD error) {
  return IsResourceError(error) ? FileIdentity{} : FileIdentity{identityNotComparable};
}

// A device path (\\.\PhysicalDrive0, \\.\C:) names a device the system gives
// no file identity of: it is known by its name, without regard to case (a
// 64-bit FNV-1a hash of it, upper case; two names that differ and hash alike
// are taken for one, which refuses a write and loses nothing).
bool IsDevicePath(const char* name) {
  return name[0] == '\\' && name[1] == '\\' && name[2] == '.' && name[3] == '\\';
}

FileIdentity IdentityOfDevicePath(const char* name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char* c = name; *c != '\0'; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    hash = (hash ^ (byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte)) * 1099511628211ull;
  }
  return FileIdentity{identityKnown, true, 0, hash};
}

// A disk file's identity; a device (NUL, CON) or a pipe has none to compare,
// and neither has a folder, which no reader ever opens.
FileIdentity IdentityOfHandle(HANDLE handle) {
  const DWORD type = GetFileType(handle);
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) return Failed(GetLastError());
  if (type != FILE_TYPE_DISK) return FileIdentity{identityNotComparable};
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information)) return Failed(GetLastError());
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return FileIdentity{identityNotComparable};
  }
  return FileIdentity{
      identityKnown, false, information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

// Whether a handle is a disk or a volume itself (\\.\PhysicalDrive0,
// \\.\C:, \\?\GLOBALROOT\Device\...), asked of the handle whatever name
// opened it. A disk answers the drive-geometry query and a volume the
// disk-extents query, which a file's handle is refused by its file system; a
// device such as NUL or COM1, or a pipe, is no disk at all. The storage
// device number, which some other storage devices answer alone, is asked
// only of a handle that is no file: Wine gives it for every handle, files
// included.
bool IsDiskOrVolume(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return false;
  DWORD got = 0;
  DISK_GEOMETRY geometry;
  if (DeviceIoControl(handle, IOCTL_DISK_GET_DRIVE_GEOMETRY, nullptr, 0, &geometry, sizeof geometry,
                      &got, nullptr)) {
    return true;
  }
  // A volume over more than one disk needs more room than one extent.
  VOLUME_DISK_EXTENTS extents;
  if (DeviceIoControl(handle, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, &extents,
                      sizeof extents, &got, nullptr) ||
      GetLastError() == ERROR_MORE_DATA) {
    return true;
  }
  BY_HANDLE_FILE_INFORMATION file;
  if (GetFileInformationByHandle(handle, &file)) return false;
  STORAGE_DEVICE_NUMBER number;
  return DeviceIoControl(handle, IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &number,
                         sizeof number, &got, nullptr) != 0;
}

HANDLE OpenToWrite(const char* name, DWORD access, DWORD disposition) {
  return CreateFileA(name, access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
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

FileIdentity IdentityOfOpenFile(FileHandle file, const char* name) {
  if (IsDevicePath(name)) return IdentityOfDevicePath(name);
  if (file == noFile) return FileIdentity{identityNotComparable};
  return IdentityOfHandle(AsHandle(file));
}

FileIdentity IdentityOfName(const char* name) {
  if (IsDevicePath(name)) return IdentityOfDevicePath(name);
  // Opened for no access at all, only to be asked which file it is; a
  // folder opens too, and is not comparable.
  const HANDLE handle = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Failed(GetLastError());
  const FileIdentity identity = IdentityOfHandle(handle);
  CloseHandle(handle);
  return identity;
}

WriteOpening OpenForWriting(const char* name) {
  // CREATE_NEW tells whether this run made the file, with the right to
  // delete it through the handle; failing that, the existing file is opened
  // (OPEN_EXISTING: its bytes stay until they are written over), and a name
  // that is gone again on OPEN_ALWAYS, never taken for this run's creation.
  HANDLE handle = OpenToWrite(name, GENERIC_WRITE | DELETE, CREATE_NEW);
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    handle = OpenToWrite(name, GENERIC_WRITE, CREATE_NEW);
  }
  if (handle != INVALID_HANDLE_VALUE) return WriteOpening{FromHandle(handle), true};
  handle = OpenToWrite(name, GENERIC_WRITE, OPEN_EXISTING);
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    handle = OpenToWrite(name, GENERIC_WRITE, OPEN_ALWAYS);
  }
  // A disk is never written: closed again before a byte.
  if (handle != INVALID_HANDLE_VALUE && IsDiskOrVolume(handle)) {
    CloseHandle(handle);
    return WriteOpening{};
  }
  return WriteOpening{FromHandle(handle), false};
}

// The file is open without write sharing: a second writer cannot open it
// at all until the first has closed it.
LockState LockWritten(FileHandle) { return lockNone; }

WritePlan PlanWriting(FileHandle file, std::uint64_t) {
  // A device (NUL, CON) or a pipe has no length to cut.
  const DWORD type = GetFileType(AsHandle(file));
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) return WritePlan{};
  return WritePlan{true, type == FILE_TYPE_DISK};
}

FileHandle KeepOpen(FileHandle file) {
  HANDLE second = INVALID_HANDLE_VALUE;
  if (!DuplicateHandle(GetCurrentProcess(), AsHandle(file), GetCurrentProcess(), &second, 0, FALSE,
                       DUPLICATE_SAME_ACCESS)) {
    return noFile;
  }
  return FromHandle(second);
}

bool DiscardCreated(FileHandle file, const char*) {
  FILE_DISPOSITION_INFO disposition{TRUE};
  return SetFileInformationByHandle(AsHandle(file), FileDispositionInfo, &disposition,
                                    sizeof disposition) != 0;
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
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(length);
  return SetFilePointerEx(AsHandle(file), end, nullptr, FILE_BEGIN) && SetEndOfFile(AsHandle(file));
}

bool CloseWritten(FileHandle file) { return CloseHandle(AsHandle(file)) != 0; }

}  // namespace host
#endif  // defined(_WIN32)
