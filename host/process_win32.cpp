// host/process_win32.cpp: the command line as GetCommandLineA gives it, less
// the program's name; the program's path from GetModuleFileNameA; the end
// through ExitProcess.
#if defined(_WIN32)
#include <windows.h>

#include "host/console.h"
#include "host/process.h"

namespace host {
namespace {

// The program's name is the first token: one that starts with a quotation
// mark runs to the next one, any other to the first byte of 32 or below.
// Quotation marks anywhere after it stay in the arguments' text.
std::string_view AfterProgramName(std::string_view line) {
  std::size_t end = 0;
  if (!line.empty() && line[0] == '"') {
    const std::size_t closing = line.find('"', 1);
    end = closing == std::string_view::npos ? line.size() : closing + 1;
  } else {
    while (end < line.size() && static_cast<unsigned char>(line[end]) > 32) ++end;
  }
  return line.substr(end);
}

}  // namespace

void ProcessStart(int, char**) {}

std::string_view CommandLineText() {
  static const std::string_view text = [] {
    const char* line = GetCommandLineA();
    return AfterProgramName(line == nullptr ? "" : line);
  }();
  return text;
}

// The end of the first names runs of bytes above 32 in the text, or its end
// when it has fewer.
std::size_t EndOfNames(std::string_view text, std::size_t names) {
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < names; ++taken) {
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
    if (i == text.size()) break;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
  }
  return i;
}

// No file name can hold a quotation mark, so one among the names always
// comes from a name written between them; one after them is in a flag.
bool CommandLineAmbiguous(std::size_t names) {
  const std::string_view text = CommandLineText();
  return text.substr(0, EndOfNames(text, names)).find('"') != std::string_view::npos;
}

bool ArgumentGiven(std::size_t from, std::string_view word) {
  const std::string_view text = CommandLineText();
  std::size_t i = EndOfNames(text, from - 1);
  while (i < text.size()) {
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
    if (i > start && text.substr(start, i - start) == word) return true;
  }
  return false;
}

std::string_view ProgramPath() {
  static char path[32768];
  static const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  // A path that filled the buffer was cut short.
  if (length == 0 || length >= sizeof path) return {};
  return {path, length};
}

void EndProcess(int exitCode) {
  ConsoleRestore();
  ExitProcess(static_cast<UINT>(exitCode & 0xFF));
}

}  // namespace host
#endif  // defined(_WIN32)
