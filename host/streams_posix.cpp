// host/streams_posix.cpp: descriptors 0, 1 and 2. A pipe whose reader has
// gone fails the write with EPIPE: SIGPIPE is ignored from the process's
// start (host/process_posix.cpp), so it never ends the run.
#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>

#include "host/streams.h"

namespace host {

bool WriteStandardOutput(const char* bytes, std::size_t count) {
  return WriteAll(STDOUT_FILENO, bytes, count);
}

bool WriteStandardError(const char* bytes, std::size_t count) {
  return WriteAll(STDERR_FILENO, bytes, count);
}

FileHandle StandardInput() {
  // A closed descriptor 0 would be the next file opened: noFile instead,
  // whose reads fail.
  return fcntl(STDIN_FILENO, F_GETFD) == -1 ? noFile : STDIN_FILENO;
}

}  // namespace host
#endif  // !defined(_WIN32)
