// explain/main.cpp: checker-explain's entry.
#include <cstdlib>
#include <string>
#include <vector>

#include "explain/terminal.h"
#include "explain/tool.h"

// Prepares the process, then gives RunTool the arguments without the program's name and the
// locale.
int main(int argc, char** argv) {
  explain::PrepareProcess();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* locale = nullptr;
  // Tried in the POSIX order of precedence: the first non-empty one wins, otherwise null.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  return explain::RunTool(arguments, locale);
}
