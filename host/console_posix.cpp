// host/console_posix.cpp: the console as the controlling terminal (UTF-8
// glyphs, SGR colours), or standard error when there is none.
#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>

#include "host/console.h"
#include "host/files.h"
#include "host/glyphs.h"
#include "host/terminal_posix.h"

namespace host {
namespace {
bool colourWasSet = false;
}  // namespace

const TerminalTarget& Terminal() {
  static const TerminalTarget target = [] {
    int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fd = STDERR_FILENO;
    return TerminalTarget{fd, isatty(fd) == 1};
  }();
  return target;
}

void WriteTerminal(const char* bytes, std::size_t count) { WriteAll(Terminal().fd, bytes, count); }

void ConsoleSetColour(std::uint8_t attribute) {
  if (!Terminal().terminal) return;
  // PC colour bits are blue 1, green 2, red 4; ANSI has red 1, blue 4.
  const unsigned low = attribute & 7u;
  const unsigned ansi = (low & 2u) | ((low & 1u) << 2) | ((low & 4u) >> 2);
  const unsigned code = ((attribute & 8u) != 0 ? 90u : 30u) + ansi;
  const char sequence[] = {'\x1b', '[', static_cast<char>('0' + code / 10),
                           static_cast<char>('0' + code % 10), 'm'};
  WriteTerminal(sequence, sizeof sequence);
  colourWasSet = true;
}

void ConsoleWrite(const char* bytes, std::size_t count) {
  GlyphsToUtf8(bytes, count, WriteTerminal);
}

void ConsoleRestore() {
  if (!colourWasSet) return;
  WriteTerminal("\x1b[39m", 5);
  colourWasSet = false;
}

}  // namespace host
#endif  // !defined(_WIN32)
