// checklib/run.h: the state of the one run a process makes: the three
// readers, the result file name and the report in force. All of it is zero
// when the program starts, so it takes no room in the program file and no
// work before main; it lives until the process ends.
//
// The names are the library's own and used as they are: StartUp opens the
// readers and sets the result file name, the judge reads from the readers,
// and Finish ends the run with them.
//
// The reader and Finish depend on each other, by design: a reader that
// meets missing, malformed or unreadable data ends the run through Finish
// (file_reader.cpp includes this header), and Finish closes the readers and,
// for verdict 0, asks the output reader whether anything is left, a read
// that may itself end the run through a second Finish. So the reader's
// header does not include this one; its source does.
#pragma once

#include "checklib/file_reader.h"
#include "checklib/report.h"
#include "checklib/short_string.h"
#include "checklib/verdict.h"

extern FileReader inputReader;
extern FileReader outputReader;
extern FileReader answerReader;

// Empty in console mode; the result file's name in result-file mode. Set by
// StartUp, cleared for good when the run ends in a checker failure.
extern ShortString resultFileName;

// Puts the report in force for the rest of the run; a program's start-up
// calls it once, before anything can end the run. Without it the classic
// report is in force. The report must live as long as the program.
void SelectReport(const Report& report);

// The report that delivers the verdict: the one a start-up selected with
// SelectReport, else the classic report.
const Report& ReportInForce();

// Everything above back to how a program starts, readers unopened and the
// classic report in force, and the language back to Russian
// (checklib/message.h); for tests, which make many runs in one process.
// Open files are not closed.
void ResetRunState();

// The one way a run ends. Verdict 0 first checks that the contestant's
// output holds nothing more (else the verdict becomes 2 with "Лишняя
// информация в выходном файле", the judgement flagged as extra output). Then the result file is
// refused when writing it could destroy a file the run reads: it is (by any name) one of the files
// the command line names for reading, opened or not, or standard input, or an identity of one of
// them cannot be told (host::FileIdentity). The report in force delivers the verdict with its
// comment and the result file (ResultFile: a refused one is a failure to create it, for a run that
// would write it); then, unless the report answers a checker failure, the
// readers are closed in the order input, output, answer; and the process ends
// with the report's exit code.
//
// A read failure inside that first check ends the run through a second
// Finish, before anything is shown or written. The recursion ends there,
// since the second call's verdict is always a failure, which never looks
// for extra output again.
[[noreturn]] void Finish(Verdict verdict, ShortString comment);
