// host/speaker_posix.cpp: the tone through the Linux console's speaker ioctl;
// on any other terminal, which refuses it, the BEL byte.
#if !defined(_WIN32)
#include <sys/ioctl.h>
#include <time.h>

#include "host/speaker.h"
#include "host/terminal_posix.h"

#if defined(__linux__)
#include <linux/kd.h>
#endif

namespace host {

void SoundTone(unsigned hertz, unsigned milliseconds) {
  const TerminalTarget& target = Terminal();
  if (!target.terminal || hertz == 0) return;
#if defined(KIOCSOUND)
  if (ioctl(target.fd, KIOCSOUND, 1193180ul / hertz) == 0) {
    timespec wait{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0) {
    }
    ioctl(target.fd, KIOCSOUND, 0);
    return;
  }
#else
  (void)milliseconds;
#endif
  WriteTerminal("\a", 1);
}

}  // namespace host
#endif  // !defined(_WIN32)
