// explain/terminal_posix.cpp
#if !defined(_WIN32)
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "explain/terminal.h"

namespace explain {

// A reader of standard output that goes away must not end the tool before
// it has written its files, nor may a file-size limit end it in the middle
// of one: the write fails instead, and the tool removes what it created.
void PrepareProcess() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

bool StandardErrorIsTerminal() { return isatty(2) == 1; }

bool FileOfLengthAllowed(std::uint64_t bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
  return bytes <= static_cast<std::uint64_t>(limit.rlim_cur);
}

host::FileIdentity FolderIdentity(const char* name) {
  struct stat status;
  if (stat(name, &status) != 0) {
    const bool none = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ||
                      errno == ELOOP || errno == EACCES;
    return none ? host::FileIdentity{host::identityNotComparable} : host::FileIdentity{};
  }
  if (!S_ISDIR(status.st_mode)) return host::FileIdentity{host::identityNotComparable};
  return host::FileIdentity{host::identityKnown, false, static_cast<std::uint64_t>(status.st_dev),
                            static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace explain
#endif  // !defined(_WIN32)
