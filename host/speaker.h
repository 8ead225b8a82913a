// host/speaker.h: the PC speaker's tone, used for the failure beep.
#pragma once

namespace host {

// A tone of the given frequency for the given time, sounded only when the
// console is a terminal. Failures are not reported.
void SoundTone(unsigned hertz, unsigned milliseconds);

}  // namespace host
