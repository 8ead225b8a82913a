// programs/checker-explain.cpp: checker-explain's entry, the jury's tool,
// which no testing system calls: the judge on a test or a folder of tests,
// every verdict explained (explain/). Its process services are its own,
// among its sources: a judge's run returns to the tool instead of ending the
// process (explain/CMakeLists.txt).
//
// Registered (programs/CMakeLists.txt):
//   checker_program(SOURCES ${PROJECT_SOURCE_DIR}/explain/tool_host_process.cpp
//                   LIBRARIES explain graph_checker conventions checklib host_services
//                   CONVENTION none WINDOWS)
#include <cstdlib>
#include <string>
#include <vector>

#include "explain/terminal.h"
#include "explain/tool.h"

int main(int argc, char** argv) {
  explain::PrepareProcess();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  return explain::RunTool(arguments, locale);
}
