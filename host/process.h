// host/process.h: what the process gets from its start and how it ends.
#pragma once

#include <cstddef>
#include <string_view>

namespace host {

// Records what the program was started with; called first thing in main.
void ProcessStart(int argc, char** argv);

// The command-line text after the program's name, to be cut into arguments by
// the checker's own rule.
std::string_view CommandLineText();

// True when the text above cannot be cut back into the first names
// arguments that were given (the later ones, if any, being flags, which may
// hold anything): on POSIX one of them holds a byte from 1 to 32 (a name with
// a blank in it) or is empty while an argument after it is not; on Windows a
// quotation mark comes before the end of the last of them (a quoted name, or
// an empty one). Such a call would shift a later name into another's place.
// Empty arguments after the last non-empty one shift nothing.
bool CommandLineAmbiguous(std::size_t names);

// Whether one of the arguments from position from on (counted from 1) is
// exactly the word, each taken whole as the system passed it: on POSIX an
// element of argv, on Windows a run of bytes above 32 of the text above.
bool ArgumentGiven(std::size_t from, std::string_view word);

// The full path of the running program; empty when the system does not say.
std::string_view ProgramPath();

// Restores the console and ends the process with the exit code (0 to 255).
[[noreturn]] void EndProcess(int exitCode);

}  // namespace host
