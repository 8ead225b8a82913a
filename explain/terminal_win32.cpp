// explain/terminal_win32.cpp
#if defined(_WIN32)
#include <windows.h>

#include "explain/terminal.h"

namespace explain {

void PrepareProcess() {}

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace explain
#endif  // defined(_WIN32)
