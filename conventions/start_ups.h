// conventions/start_ups.h: the start-up of each program for another testing
// system: its report, its order of arguments, and the three readers opened in
// their roles. Each is called once, first thing after the host has the
// process's start, and returns only when the judge may run. A wrong argument
// count ends the run as that convention's checker failure with a usage line,
// and writes no file.
#pragma once

#include <string_view>

#include "checklib/report.h"

// <input> <output> <answer> [<report file> [-appes]]: the plain report, or
// with -appes the XML one; any other fifth argument is a wrong command line.
void TestlibStartUp(const Report& plainReport, const Report& xmlReport);

// <input> <answer> <feedback dir> [extra arguments], the contestant's output
// on standard input. The extra argument "english" puts English in force for
// the run; the others are the judge's own, ignored here.
void KattisStartUp();

// Whether the extra arguments of a Kattis command line hold "english", the
// one that asks for English messages (problem.yaml: validator_flags).
bool KattisAsksForEnglish(std::string_view commandLineText);

// <input> <correct output> <contestant output>.
void CmsStartUp();
