// conventions/cms.cpp
#include "conventions/cms.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/process.h"
#include "host/streams.h"

namespace {

// CMS fails the evaluation on a line that holds one of these: C0 controls but
// TAB, DEL, and the C1 controls and Latin-1 signs up to U+00BF. Of the
// glyphs, U+00A0, U+00B0, U+00B7 and U+00A4 (bytes FF, F8, FA and FD) are
// among them.
bool CmsRefuses(char16_t c) {
  return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
}

bool WriteError(const Utf8Text& text) {
  return host::WriteStandardError(text.View().data(), text.View().size());
}

Delivery DeliverCms(const Judgement& judgement, const ResultFile&) {
  Judgement settled = Settled(judgement);
  CmsStreams streams = CmsReportStreams(settled);
  const std::string_view score = streams.output.View();
  if (!score.empty() && !host::WriteStandardOutput(score.data(), score.size())) {
    settled = Judgement{verdictFail, NoStandardOutputText(), false};
    streams = CmsReportStreams(settled);
  }
  // The score is out; standard error only explains it.
  WriteError(streams.error);
  const bool failed = settled.verdict == verdictFail;
  return Delivery{failed ? cmsFailure : cmsJudged, failed};
}

constexpr ShortString cmsArguments = Cp866(" <input file> <correct output> <contestant output>");

ShortString CmsUsage() { return UsageLine(host::ProgramPath(), cmsArguments); }

// The contestant's output is the last argument, opened before the correct one.
constexpr StartUpPlan cmsPlan{.fewest = 3,
                              .most = 3,
                              .usage = CmsUsage,
                              .checkArguments = nullptr,
                              .fileArgument = {1, 3, 2},
                              .resultArgument = 0,
                              .resultSuffix = {},
                              .openingOrder = {roleInput, roleOutput, roleAnswer}};

}  // namespace

void CmsStartUp() {
  SelectReport(cmsReport);
  StartRun(cmsPlan);
}

CmsStreams CmsReportStreams(const Judgement& settled) {
  CmsStreams streams;
  // The score lines and the protocol words are ASCII that CMS takes.
  switch (settled.verdict) {
    case verdictOk:
      streams.output.Append("1.0\n");
      streams.error.Append("translate:success\n");
      break;
    case verdictFail:
      AppendStatusLine(streams.error, settled, CmsRefuses);
      streams.error.Append("\n");
      break;
    default:
      streams.output.Append("0.0\n");
      // The contestant sees the stock message; admins see the status line.
      streams.error.Append("translate:wrong\nADMIN_MESSAGE: ");
      AppendStatusLine(streams.error, settled, CmsRefuses);
      streams.error.Append("\n");
  }
  return streams;
}

const Report cmsReport{DeliverCms};
