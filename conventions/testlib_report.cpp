// conventions/testlib_report.cpp
#include "conventions/testlib_report.h"

#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/streams.h"

namespace {

// The word testlib's convention gives each verdict, on standard error and as
// the XML outcome.
struct VerdictWords {
  std::string_view line;
  std::string_view outcome;
};

// Given a verdict from Settled, the default stands for verdictFail alone.
VerdictWords WordsOf(Verdict settled) {
  switch (settled) {
    case verdictOk:
      return {"ok", "accepted"};
    case verdictWrongAnswer:
      return {"wrong answer", "wrong-answer"};
    case verdictPresentationError:
      return {"wrong output format", "presentation-error"};
    default:
      return {"FAIL", "fail"};
  }
}

// The codes come from the caller, which lets testlib and ejudge share the rest of the delivery.
std::uint8_t ExitCodeOf(Verdict settled, const ExitCodes& codes) {
  switch (settled) {
    case verdictOk:
      return codes.accepted;
    case verdictWrongAnswer:
      return codes.wrongAnswer;
    case verdictPresentationError:
      return codes.presentationError;
    default:
      return codes.failure;
  }
}

// Writes the report file first, then the standard error line, then picks the exit code, so that
// the last two can still turn into a failure when the file cannot be written.
Delivery DeliverTestlib(const Judgement& judgement, const ShortString& reportFileName,
                        const ExitCodes& codes, ReportFileForm form) {
  Judgement settled = Settled(judgement);
  // An empty name means the run has no report file; the write is skipped and the verdict stands.
  if (!reportFileName.Empty() &&
      !WriteWholeFile(reportFileName, TestlibReportFile(settled, form).View())) {
    // The file is not tried again: the new failure shows only in the line and the exit code below.
    settled = Judgement{verdictFail, NoResultFileText(reportFileName), false};
  }
  const Utf8Text line = TestlibErrorLine(settled);
  // Standard error only informs: the exit code and the report file carry
  // the verdict, so a failed write changes nothing.
  host::WriteStandardError(line.View().data(), line.View().size());
  return Delivery{ExitCodeOf(settled.verdict, codes), settled.verdict == verdictFail};
}

}  // namespace

Utf8Text TestlibErrorLine(const Judgement& settled) {
  Utf8Text line;
  line.Append(WordsOf(settled.verdict).line);
  if (!settled.comment.Empty()) line.Append(" ").AppendGlyphs(settled.comment);
  line.Append("\n");
  return line;
}

Utf8Text TestlibReportFile(const Judgement& settled, ReportFileForm form) {
  Utf8Text file;
  if (form == formPlain) {
    // The plain form carries no verdict word, so an empty comment makes an empty file.
    file.AppendGlyphs(settled.comment);
    return file;
  }
  // The outcome is one of the fixed words of WordsOf and needs no escaping. The comment is free
  // text, and unescaped it could break the element.
  file.Append(R"(<?xml version="1.0" encoding="utf-8"?><result outcome=")")
      .Append(WordsOf(settled.verdict).outcome)
      .Append(R"(">)")
      .AppendEscapedGlyphs(settled.comment)
      .Append("</result>\n");
  return file;
}

// A report is called with a judgement and a file name only, so each of these four fixes its own
// pair of exit codes and file form.
const Report testlibReport{[](const Judgement& judgement, const ShortString& name) {
  return DeliverTestlib(judgement, name, testlibExitCodes, formPlain);
}};
const Report testlibXmlReport{[](const Judgement& judgement, const ShortString& name) {
  return DeliverTestlib(judgement, name, testlibExitCodes, formXml);
}};
const Report ejudgeReport{[](const Judgement& judgement, const ShortString& name) {
  return DeliverTestlib(judgement, name, ejudgeExitCodes, formPlain);
}};
const Report ejudgeXmlReport{[](const Judgement& judgement, const ShortString& name) {
  return DeliverTestlib(judgement, name, ejudgeExitCodes, formXml);
}};
