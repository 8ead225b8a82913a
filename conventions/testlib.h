// conventions/testlib.h: the convention of testlib-style checkers (Polygon,
// Codeforces, Yandex.Contest, DMOJ and others) and of ejudge, one family
// that differs only by its exit codes: the start-up, the report and the
// exit codes.
//
// Command line: <input> <output> <answer> [<report file> [-appes]]: the
// plain report, or with -appes the XML one; any other fifth argument, and a
// report file named -appes, is a wrong command line, which ends the run as a
// checker failure with a usage line and writes no file.
//
// Standard error: one line, ended by LF: "ok", "wrong answer",
// "wrong output format" or "FAIL", then a space and the comment if it is not
// empty. After "ok", before any comment, come a space and what was accepted:
// "ok YES" or "ok NO 3"; systems that read this line take only "ok" and a
// space, and then any text, for accepted. The report file, when the run names one: the comment
// alone, without a line end; in the XML form
// <?xml version="1.0" encoding="utf-8"?><result outcome="O">C</result> and
// LF, O being accepted, wrong-answer, presentation-error or fail and C the
// comment with &, <, > and " escaped. The report file is written for every
// verdict, failures included; one that cannot be created or completely
// written, or that Finish refused, is a failure with "Невозможно создать
// файл с результатом проверки" and the name, on standard error; a run that
// failed of its own shows its own line first, on a line of its own.
// Standard output stays empty.
#pragma once

#include <cstdint>

#include "checklib/report.h"
#include "conventions/utf8_text.h"

// The exit code of each verdict.
struct ExitCodes {
  std::uint8_t accepted;
  std::uint8_t wrongAnswer;
  std::uint8_t presentationError;
  std::uint8_t failure;
};

constexpr ExitCodes testlibExitCodes{0, 1, 2, 3};
constexpr ExitCodes ejudgeExitCodes{0, 5, 4, 6};

// The report file in its plain form, or in its XML form.
enum ReportFileForm : std::uint8_t { formPlain = 0, formXml = 1 };

// What an accepted judgement accepted, as the judge tells it (AcceptedAnswer,
// checker/answer.h): "YES", or "NO", a space and the count.
using AcceptedText = ShortString (*)();

// Puts the source of the accepted answer in force for the family's reports;
// TestlibStartUp calls it first. Until it is called there is none, and an
// accepted line names nothing.
void UseAcceptedText(AcceptedText accepted);

// The standard error line of a judgement (Settled), with its LF; for an
// accepted one, what was accepted follows "ok".
Utf8Text TestlibErrorLine(const Judgement& settled, const ShortString& accepted);

// The report file's bytes for a judgement (Settled).
Utf8Text TestlibReportFile(const Judgement& settled, ReportFileForm form);

extern const Report testlibReport;
extern const Report testlibXmlReport;
extern const Report ejudgeReport;
extern const Report ejudgeXmlReport;

// Selects the plain report, takes the command line and opens the readers;
// called once, first thing after the host has the process's start, and
// returns only when the judge may run. The reports are a plain and XML pair
// above: testlib's or ejudge's; accepted tells what an accepted answer was.
void TestlibStartUp(const Report& plainReport, const Report& xmlReport, AcceptedText accepted);
