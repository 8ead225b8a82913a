// conventions/cms_report.h: the verdict as a CMS checker gives it.
//
// Accepted: standard output "1.0" and LF, standard error
// "translate:success" and LF, exit code 0. Wrong answer or presentation
// error: standard output "0.0" and LF, standard error "translate:wrong" and
// LF, then the status line and LF, exit code 0. Checker failure: exit code
// 1, standard output empty, standard error the status line and LF. The score
// on standard output is what counts: when it cannot be written the run is a
// failure, "Ошибка записи в стандартный вывод".
#pragma once

#include "checklib/report.h"
#include "conventions/utf8_text.h"

// What a judgement (Settled) puts on the two streams.
struct CmsStreams {
  Utf8Text output;
  Utf8Text error;
};
CmsStreams CmsReportStreams(const Judgement& settled);

extern const Report cmsReport;
