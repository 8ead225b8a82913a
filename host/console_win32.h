// host/console_win32.h: the console's target on Windows, shared by the
// console and the speaker. Internal to the Windows host.
#pragma once

#include <windows.h>

namespace host {

struct ConsoleTarget {
  HANDLE handle;        // the console screen, else standard error
  bool console;         // colours and the beep only go to a console
  WORD startAttribute;  // the screen's attribute when it was first used
};

// Opens the target on first use: a run that reports into a result file never
// touches the console.
const ConsoleTarget& ConsoleOutput();

}  // namespace host
