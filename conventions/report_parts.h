// conventions/report_parts.h: what the reports of the other testing systems
// share: the four verdicts they carry, the status line, and the delivery of
// the conventions that write one file for every verdict. A file written
// whole is WriteWholeFile (checklib/report.h).
#pragma once

#include <cstddef>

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

// Whether the flags, the arguments from position firstFlag on (counted from
// 1), hold "english" as an argument of its own: the flag that asks for
// English messages.
bool FlagsAskForEnglish(std::size_t firstFlag);

// The status line and LF.
Utf8Text StatusLineText(const Judgement& settled);

// "Ошибка записи в стандартный вывод": the failure of a convention whose
// judgement is its standard output (CMS, SIO2) when that cannot be written.
ShortString NoStandardOutputText();

// The text of a report's own file for a judgement (Settled) and the file's
// name.
using FileText = Utf8Text (*)(const Judgement& settled, const ShortString& fileName);

// What DeliverIntoFile delivered: the judgement (Settled), or the failure
// that took its place, and whether the file holds it.
struct FileDelivery {
  Judgement settled;
  bool written;
};

// The delivery of a convention whose one file gets every verdict, a checker
// failure included (Kattis's judgement message, PC^2's result file): the
// file's text written whole under the name. A file that Finish refused as
// one being read, or that cannot be written, makes the run the failure
// "Невозможно создать файл с результатом проверки" and the name; a failure
// whose file is lost so shows its own status line first. With no name (a
// wrong command line before the name was recorded) or a file not written,
// the status line and LF go to standard error instead, so that the text is
// written once, where the judgement is looked for; a failed write there
// changes nothing.
FileDelivery DeliverIntoFile(const Judgement& judgement, const ResultFile& file, FileText fileText);
