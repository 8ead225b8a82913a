// host/process.h: what the process gets from its start and how it ends.
#pragma once

#include <string_view>

namespace host {

// Records what the program was started with; called first thing in main.
void ProcessStart(int argc, char** argv);

// The command-line text after the program's name, to be cut into arguments by
// the checker's own rule.
std::string_view CommandLineText();

// True when the text above cannot be cut back into the names that were
// given: on POSIX an argument holds a byte from 1 to 32 (a name with a blank
// in it), on Windows the arguments hold a quotation mark (a quoted name).
// Such a call would shift a later name into another's place.
bool CommandLineAmbiguous();

// The full path of the running program; empty when the system does not say.
std::string_view ProgramPath();

// Restores the console and ends the process with the exit code (0 to 255).
[[noreturn]] void EndProcess(int exitCode);

}  // namespace host
