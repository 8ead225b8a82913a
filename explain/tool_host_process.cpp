// explain/tool_host_process.cpp: the process services of checker-explain's
// host. It is the real host but for the end of a run: a judge's run does not
// end the process, it returns to the tool, which judges many tests in one
// process. The tool itself ends by returning from main.
#include <cstddef>
#include <string_view>

#include "explain/judge.h"
#include "host/process.h"

namespace host {

void ProcessStart(int, char**) {}

// The judge's start-ups are not used: the tool opens the files itself.
std::string_view CommandLineText() { return {}; }

bool CommandLineAmbiguous(std::size_t) { return false; }

bool ArgumentGiven(std::size_t, std::string_view) { return false; }

std::string_view ProgramPath() { return {}; }

void EndProcess(int exitCode) { throw explain::RunEnded{exitCode}; }

}  // namespace host
