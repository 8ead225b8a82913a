// checklib/run.h: the state of the one run a process makes: the three
// readers, the result file name, the read-past-end switch and the report in
// force. All of it is zero when the program starts, so it takes no room in
// the program file and no work before main; it lives until the process ends.
//
// The names are the library's own and used as they are: StartUp opens the
// readers and sets the result file name, the judge reads from the readers,
// and Finish (defined in run.cpp) ends the run with them.
#pragma once

#include "checklib/file_reader.h"
#include "checklib/report.h"
#include "checklib/short_string.h"

extern FileReader inputReader;
extern FileReader outputReader;
extern FileReader answerReader;

// Empty in console mode; the result file's name in result-file mode. Set by
// StartUp, cleared for good when the run ends in a checker failure.
extern ShortString resultFileName;

// allowReadPastEnd, false at start, is defined here too; it is declared
// with the reader (file_reader.h), which is what reads it.

// The report that delivers the verdict: the one a start-up selected with
// SelectReport, else the classic report.
const Report& ReportInForce();

// Everything above back to how a program starts, readers unopened and the
// classic report in force, and the language back to Russian
// (checklib/message.h); for tests, which make many runs in one process.
// Open files are not closed.
void ResetRunState();
