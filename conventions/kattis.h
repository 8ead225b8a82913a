// conventions/kattis.h: the convention of an output validator of the Kattis
// problem format (Kattis, DOMjudge, problemtools): the start-up, the report
// and the exit codes.
//
// Command line: <input> <answer> <feedback dir> [flags], the contestant's
// output on standard input. The flags are not names: the flag "english" puts
// English in force for the run; every other one is the judge's own and
// ignored here, whatever it holds (empty, blanks). The rules on names cover
// the three names alone. A wrong argument count ends the run as a checker
// failure with a usage line.
//
// The run's result file is <feedback dir>/judgemessage.txt, the folder and
// the file joined by one slash however many the folder's name ends with; it
// gets the status line and LF, for every verdict. Exit code 42 accepted, 43
// wrong answer or presentation error, 1 checker failure. Nothing else is
// written anywhere. Standard error gets the status line and LF only when the
// judgement message was not written: a wrong command line, a feedback folder
// whose name is too long, or a judgement message that cannot be written or
// that Finish refused, which is a failure with "Невозможно создать файл с
// результатом проверки" and the name; a run that failed of its own shows
// its own status line first, on a line of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/report.h"
#include "conventions/utf8_text.h"

constexpr std::uint8_t kattisAccepted = 42;
constexpr std::uint8_t kattisRejected = 43;
constexpr std::uint8_t kattisFailure = 1;

// What <feedback dir> is joined with to name the judgement message.
constexpr std::string_view judgeMessageFile = "/judgemessage.txt";

// The status line of a judgement (Settled) with its LF.
Utf8Text KattisMessage(const Judgement& settled);

extern const Report kattisReport;

// Selects the report, takes the command line and opens the readers; called
// once, first thing after the host has the process's start, and returns only
// when the judge may run.
void KattisStartUp();

// Whether the flags of the command line hold "english", the one that asks
// for English messages (problem.yaml: validator_flags), as an argument of
// its own.
bool KattisAsksForEnglish();
