// conventions/testlib.cpp
#include "conventions/testlib.h"

#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/process.h"
#include "host/streams.h"

namespace {

// The word testlib's convention gives each verdict, on standard error and as
// the XML outcome.
struct VerdictWords {
  std::string_view line;
  std::string_view outcome;
};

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

// The judge's account of an accepted answer; set by the start-up.
AcceptedText acceptedInForce = nullptr;

// Standard error only informs: the exit code and the report file carry the
// verdict, so a failed write changes nothing.
void ShowTestlibLine(const Judgement& settled) {
  const Utf8Text line = TestlibErrorLine(
      settled, settled.verdict == verdictOk && acceptedInForce != nullptr ? acceptedInForce()
                                                                          : ShortString());
  host::WriteStandardError(line.View().data(), line.View().size());
}

Delivery DeliverTestlib(const Judgement& judgement, const ResultFile& reportFile,
                        const ExitCodes& codes, ReportFileForm form) {
  Judgement settled = Settled(judgement);
  if (!reportFile.name.Empty() &&
      (reportFile.refused ||
       !WriteWholeFile(reportFile.name, TestlibReportFile(settled, form).View()))) {
    // A failure whose report is lost shows its own cause first.
    if (settled.verdict == verdictFail) ShowTestlibLine(settled);
    settled = Judgement{verdictFail, NoResultFileText(reportFile.name), false};
  }
  ShowTestlibLine(settled);
  return Delivery{ExitCodeOf(settled.verdict, codes), settled.verdict == verdictFail};
}

constexpr ShortString testlibArguments =
    Cp866(" <input file> <output file> <answer file> [<report file> [-appes]]");
constexpr std::string_view xmlSwitch = "-appes";

ShortString TestlibUsage() { return UsageLine(host::ProgramPath(), testlibArguments); }

// The XML report of the family member being started; set by its start-up.
const Report* xmlReportInStartUp = nullptr;

// A report file named as the XML switch is the switch put in the report
// file's place, never a file a jury means, and a wrong command line. A fifth
// argument must be the XML switch, and selects the XML report. That is
// before the names are refused, which it does not change: until the report
// file's name is recorded, both forms fail alike.
void CheckTestlibArguments(const CommandLine& line) {
  if (line.count >= 4 && line.Argument(4).View() == xmlSwitch) Finish(verdictFail, TestlibUsage());
  if (line.count < 5) return;
  if (line.Argument(5).View() != xmlSwitch) Finish(verdictFail, TestlibUsage());
  SelectReport(*xmlReportInStartUp);
}

constexpr StartUpPlan testlibPlan{.fewest = 3,
                                  .most = 5,
                                  .usage = TestlibUsage,
                                  .checkArguments = CheckTestlibArguments,
                                  .fileArgument = {1, 2, 3},
                                  .resultArgument = 4,
                                  .resultSuffix = {},
                                  .openingOrder = {roleInput, roleOutput, roleAnswer}};

}  // namespace

void UseAcceptedText(AcceptedText accepted) { acceptedInForce = accepted; }

void TestlibStartUp(const Report& plainReport, const Report& xmlReport, AcceptedText accepted) {
  UseAcceptedText(accepted);
  SelectReport(plainReport);
  xmlReportInStartUp = &xmlReport;
  StartRun(testlibPlan);
}

Utf8Text TestlibErrorLine(const Judgement& settled, const ShortString& accepted) {
  Utf8Text line;
  line.Append(WordsOf(settled.verdict).line);
  // "ok" alone is what such systems refuse: the accepted answer follows it.
  if (settled.verdict == verdictOk && !accepted.Empty()) line.Append(" ").AppendGlyphs(accepted);
  if (!settled.comment.Empty()) line.Append(" ").AppendGlyphs(settled.comment);
  line.Append("\n");
  return line;
}

Utf8Text TestlibReportFile(const Judgement& settled, ReportFileForm form) {
  Utf8Text file;
  if (form == formPlain) {
    file.AppendGlyphs(settled.comment);
    return file;
  }
  file.Append(R"(<?xml version="1.0" encoding="utf-8"?><result outcome=")")
      .Append(WordsOf(settled.verdict).outcome)
      .Append(R"(">)")
      .AppendEscapedGlyphs(settled.comment)
      .Append("</result>\n");
  return file;
}

const Report testlibReport{[](const Judgement& judgement, const ResultFile& file) {
  return DeliverTestlib(judgement, file, testlibExitCodes, formPlain);
}};
const Report testlibXmlReport{[](const Judgement& judgement, const ResultFile& file) {
  return DeliverTestlib(judgement, file, testlibExitCodes, formXml);
}};
const Report ejudgeReport{[](const Judgement& judgement, const ResultFile& file) {
  return DeliverTestlib(judgement, file, ejudgeExitCodes, formPlain);
}};
const Report ejudgeXmlReport{[](const Judgement& judgement, const ResultFile& file) {
  return DeliverTestlib(judgement, file, ejudgeExitCodes, formXml);
}};
