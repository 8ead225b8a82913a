// host/terminal_posix.h: the console's target on POSIX, shared by the console
// and the speaker. Internal to the POSIX host.
#pragma once

#include <cstddef>

namespace host {

struct TerminalTarget {
  int fd;         // the controlling terminal, else standard error
  bool terminal;  // colours and the beep only go to a terminal
};

// Opens the target on first use: a run that reports into a result file never
// touches the terminal.
const TerminalTarget& Terminal();

// Writes all bytes as WriteAll does (host/files.h); failures are dropped.
void WriteTerminal(const char* bytes, std::size_t count);

}  // namespace host
