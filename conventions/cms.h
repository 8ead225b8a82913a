// conventions/cms.h: the convention of a CMS checker: the start-up, the
// report and the exit codes.
//
// Command line: <input> <correct output> <contestant output>; another
// argument count ends the run as a checker failure with a usage line.
//
// Accepted: standard output "1.0" and LF, standard error
// "translate:success" and LF, exit code 0. Wrong answer or presentation
// error: standard output "0.0" and LF, standard error "translate:wrong" and
// LF, then "ADMIN_MESSAGE: ", the status line and LF (the line CMS shows to
// admins), exit code 0. Checker failure: exit code 1, standard output empty,
// standard error the status line and LF. The score on standard output is
// what counts: when it cannot be written the run is a failure, "Ошибка
// записи в стандартный вывод". In every line, each glyph that CMS refuses
// (U+0000 to U+0008, U+000A to U+001F, U+007F to U+00BF) is written as
// U+FFFD, the replacement character, since CMS fails the evaluation on a
// line that holds one.
#pragma once

#include <cstdint>

#include "checklib/report.h"
#include "conventions/utf8_text.h"

constexpr std::uint8_t cmsJudged = 0;
constexpr std::uint8_t cmsFailure = 1;

// What a judgement (Settled) puts on the two streams.
struct CmsStreams {
  Utf8Text output;
  Utf8Text error;
};
CmsStreams CmsReportStreams(const Judgement& settled);

extern const Report cmsReport;

// Selects the report, takes the command line and opens the readers; called
// once, first thing after the host has the process's start, and returns only
// when the judge may run.
void CmsStartUp();
