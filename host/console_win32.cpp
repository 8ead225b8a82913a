// host/console_win32.cpp: the console screen opened as CONOUT$ (UTF-16
// glyphs through WriteConsoleW, text attributes), or standard error in UTF-8
// when the process has no console.
#if defined(_WIN32)
#include "host/console_win32.h"

#include "cp866/glyphs.h"
#include "host/console.h"
#include "host/files.h"
#include "host/glyphs.h"

namespace host {
namespace {

bool colourWasSet = false;

// Standard error may be a pipe or a file: it is written as a file is, and a
// failed write is dropped.
void WriteErrorStream(const char* utf8, std::size_t length) {
  WriteAll(reinterpret_cast<FileHandle>(ConsoleOutput().handle), utf8, length);
}

// The screen takes UTF-16; every character is handed on until a write fails,
// which is dropped.
void WriteScreen(const wchar_t* text, DWORD count) {
  const HANDLE screen = ConsoleOutput().handle;
  while (count > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(screen, text, count, &written, nullptr) || written == 0) return;
    text += written;
    count -= written;
  }
}

}  // namespace

const ConsoleTarget& ConsoleOutput() {
  static const ConsoleTarget target = [] {
    // Read access too: the screen's attribute is read through this handle.
    const HANDLE screen =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen != INVALID_HANDLE_VALUE) {
      CONSOLE_SCREEN_BUFFER_INFO info;
      if (GetConsoleScreenBufferInfo(screen, &info)) {
        return ConsoleTarget{screen, true, info.wAttributes};
      }
      CloseHandle(screen);
    }
    return ConsoleTarget{GetStdHandle(STD_ERROR_HANDLE), false, 0};
  }();
  return target;
}

void ConsoleSetColour(std::uint8_t attribute) {
  const ConsoleTarget& target = ConsoleOutput();
  if (!target.console) return;
  // The foreground is the low four bits; the background bits stay as they
  // were when the run began.
  const WORD background = target.startAttribute & 0xF0;
  SetConsoleTextAttribute(target.handle, static_cast<WORD>(background | (attribute & 0x0F)));
  colourWasSet = true;
}

void ConsoleWrite(const char* bytes, std::size_t count) {
  if (ConsoleOutput().console) {
    wchar_t wide[256];
    DWORD length = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (length == 256) {
        WriteScreen(wide, length);
        length = 0;
      }
      wide[length++] = static_cast<wchar_t>(cp866::GlyphOf(static_cast<unsigned char>(bytes[i])));
    }
    WriteScreen(wide, length);
    return;
  }
  GlyphsToUtf8(bytes, count, WriteErrorStream);
}

void ConsoleRestore() {
  if (!colourWasSet) return;
  const ConsoleTarget& target = ConsoleOutput();
  SetConsoleTextAttribute(target.handle, target.startAttribute);
  colourWasSet = false;
}

}  // namespace host
#endif  // defined(_WIN32)
