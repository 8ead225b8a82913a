// host/process_posix.cpp: the command line as argv joined by single spaces,
// the program's path from /proc/self/exe, and the end through _exit.
#if !defined(_WIN32)
#include <signal.h>
#include <unistd.h>

#include <string>

#include "host/console.h"
#include "host/process.h"

namespace host {
namespace {
int argumentCount = 0;
char** argumentValues = nullptr;
}  // namespace

void ProcessStart(int argc, char** argv) {
  argumentCount = argc;
  argumentValues = argv;
  // A console that is a closed pipe must not end the run before its verdict.
  signal(SIGPIPE, SIG_IGN);
  // Nor may a file-size limit: a write beyond it fails instead, and the run
  // ends in its convention's failure.
  signal(SIGXFSZ, SIG_IGN);
}

std::string_view CommandLineText() {
  static const std::string text = [] {
    std::string joined;
    for (int i = 1; i < argumentCount; ++i) {
      if (i > 1) joined += ' ';
      joined += argumentValues[i];
    }
    return joined;
  }();
  return text;
}

bool CommandLineAmbiguous(std::size_t names) {
  // Joined by single spaces, an empty argument vanishes and every later one
  // moves a place down; only an empty one at the end moves nothing.
  int lastGiven = 0;
  for (int i = 1; i < argumentCount; ++i) {
    if (argumentValues[i][0] != '\0') lastGiven = i;
  }
  for (int i = 1; i < argumentCount && static_cast<std::size_t>(i) <= names; ++i) {
    const char* c = argumentValues[i];
    if (*c == '\0' && i < lastGiven) return true;
    for (; *c != '\0'; ++c) {
      if (static_cast<unsigned char>(*c) <= 32) return true;
    }
  }
  return false;
}

bool ArgumentGiven(std::size_t from, std::string_view word) {
  for (int i = 1; i < argumentCount; ++i) {
    if (static_cast<std::size_t>(i) >= from && argumentValues[i] == word) return true;
  }
  return false;
}

std::string_view ProgramPath() {
  static char path[4096];
  static const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
  return {path, static_cast<std::size_t>(length)};
}

void EndProcess(int exitCode) {
  ConsoleRestore();
  _exit(exitCode & 0xFF);
}

}  // namespace host
#endif  // !defined(_WIN32)
