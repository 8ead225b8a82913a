// conventions/report_parts.h: what the reports of the other testing systems
// share: the four verdicts they carry and the status line. A file written
// whole is WriteWholeFile (checklib/report.h).
#pragma once

#include "checklib/report.h"
#include "checklib/short_string.h"
#include "conventions/utf8_text.h"

// The judgement as these systems take it: accepted, wrong answer,
// presentation error or checker failure. Verdicts 3 and 4 become the checker
// failure "Неверный код результата проверки" (WithValidVerdict), and so do
// the partially correct verdicts, which none of these systems is given in
// this form and which this judge never reaches.
Judgement Settled(const Judgement& judgement);

// The status text as the checker shows it ("ok", "WA Неверный ответ", ...),
// then, if the comment is not empty, a space and the comment; as glyphs,
// each refused one as U+FFFD.
void AppendStatusLine(Utf8Text& text, const Judgement& settled,
                      RefusedCharacters refused = nullptr);
