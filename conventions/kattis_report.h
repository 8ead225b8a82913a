// conventions/kattis_report.h: the verdict as an output validator of the
// Kattis problem format gives it (Kattis, DOMjudge, problemtools).
//
// The run's result file is <feedback dir>/judgemessage.txt; it gets the
// status line and LF, for every verdict. Exit code 42 accepted, 43 wrong
// answer or presentation error, 1 checker failure. Nothing else is written
// anywhere, and nothing to standard error unless the run fails: then the
// status line and LF go there too. A judgement message that cannot be
// written is a failure with "Невозможно создать файл с результатом проверки"
// and the name, on standard error.
#pragma once

#include <cstdint>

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
