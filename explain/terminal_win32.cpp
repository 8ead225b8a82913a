// explain/terminal_win32.cpp
#if defined(_WIN32)
#include <windows.h>

#include "explain/terminal.h"

namespace explain {

// Does nothing to the process, and takes standard error for a terminal when GetConsoleMode accepts
// its handle.
void PrepareProcess() {}

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

// Windows sets no limit on the length of a file a process writes.
bool FileOfLengthAllowed(std::uint64_t) { return true; }

host::FileIdentity FolderIdentity(const char* name) {
  // Opened for no access at all, only to be asked which folder it is.
  const HANDLE handle = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const auto failed = [](DWORD error) {
    const bool resources = error == ERROR_TOO_MANY_OPEN_FILES || error == ERROR_NOT_ENOUGH_MEMORY ||
                           error == ERROR_OUTOFMEMORY || error == ERROR_NO_SYSTEM_RESOURCES;
    return resources ? host::FileIdentity{} : host::FileIdentity{host::identityNotComparable};
  };
  if (handle == INVALID_HANDLE_VALUE) return failed(GetLastError());
  BY_HANDLE_FILE_INFORMATION information;
  const bool asked = GetFileInformationByHandle(handle, &information) != 0;
  const DWORD error = GetLastError();
  CloseHandle(handle);
  if (!asked) return failed(error);
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return host::FileIdentity{host::identityNotComparable};
  }
  return host::FileIdentity{
      host::identityKnown, false, information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

}  // namespace explain
#endif  // defined(_WIN32)
