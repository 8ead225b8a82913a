// explain/terminal_posix.cpp
#if !defined(_WIN32)
#include <signal.h>
#include <unistd.h>

#include "explain/terminal.h"

namespace explain {

// A reader of standard output that goes away must not end the tool before
// it has written its files: the write fails instead.
void PrepareProcess() { signal(SIGPIPE, SIG_IGN); }

bool StandardErrorIsTerminal() { return isatty(2) == 1; }

}  // namespace explain
#endif  // !defined(_WIN32)
