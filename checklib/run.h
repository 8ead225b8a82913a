// checklib/run.h: the state of the one run a process makes: the three
// readers, the result file name, the read-past-end switch and the report in
// force. All of it is zero when the program starts, so it takes no room in
// the program file and no work before main; it lives until the process ends.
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

// While false, asking a reader for a character at its end ends the run.
// False at start.
extern bool allowReadPastEnd;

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
// информация в выходном файле"). A result file name that names a file one
// of the readers has open (the same file, by any name) then makes the
// judgement the checker failure "Невозможно создать файл с результатом
// проверки" and the name, delivered without a result file name, so that no
// report writes over a file being judged. Then the report in force delivers
// the verdict with its comment, the readers are closed (not after a checker
// failure) and the process ends.
[[noreturn]] void Finish(Verdict verdict, ShortString comment);
