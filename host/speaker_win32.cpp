// host/speaker_win32.cpp: the tone through Beep, only when the run has a
// console.
#if defined(_WIN32)
#include "host/console_win32.h"
#include "host/speaker.h"

namespace host {

void SoundTone(unsigned hertz, unsigned milliseconds) {
  if (!ConsoleOutput().console) return;
  Beep(hertz, milliseconds);
}

}  // namespace host
#endif  // defined(_WIN32)
