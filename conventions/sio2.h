// conventions/sio2.h: the convention of a SIO2 checker (OIOIOI, the
// system of the Polish olympiads and Szkopuł): the start-up, the report and
// the exit codes.
//
// Command line: <input> <output> <answer>, the order SIO2 calls its checker
// in ("./chk in out hint"); another argument count ends the run as a checker
// failure with a usage line.
//
// A judged test: standard output three lines, each ended by LF: "OK" for
// accepted, "WRONG" for a wrong answer or a presentation error; the status
// line (the status text and the comment, the glyphs in UTF-8, as
// checker-kattis writes its judgement message); "100" or "0", the score in
// percent. Exit code 0, whatever the verdict. SIO2 takes an exit code of 0
// or 1 for judged, and one of 2 or more for its checker failure, which it
// shows as a system error and leaves the test unscored: a checker failure
// exits 2, with the status line and LF on standard error and nothing on
// standard output. A standard output that cannot be written is that
// failure, "Ошибка записи в стандартный вывод". Nothing else is written
// anywhere.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/report.h"
#include "conventions/utf8_text.h"

constexpr std::uint8_t sio2Judged = 0;
constexpr std::uint8_t sio2Failure = 2;

// The first line SIO2 reads: "OK" is accepted, any other text not.
constexpr std::string_view sio2Accepted = "OK";
constexpr std::string_view sio2NotAccepted = "WRONG";

// The three lines of a judged test (Settled, not a failure).
Utf8Text Sio2Lines(const Judgement& settled);

extern const Report sio2Report;

// Selects the report, takes the command line and opens the readers; called
// once, first thing after the host has the process's start, and returns only
// when the judge may run.
void Sio2StartUp();
