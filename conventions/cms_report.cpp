// conventions/cms_report.cpp
#include "conventions/cms_report.h"

#include "checklib/message.h"
#include "conventions/report_parts.h"
#include "host/streams.h"

namespace {

constexpr Message textNoStandardOutput{Cp866("Ошибка записи в стандартный вывод"),
                                       "Error writing to standard output"};

bool WriteError(const Utf8Text& text) {
  return host::WriteStandardError(text.View().data(), text.View().size());
}

// Settles the verdict, builds both texts and writes the score before the explanation. When the
// score cannot be written, both texts are rebuilt as a failure, so standard error does not
// announce a success that standard output lacks.
Delivery DeliverCms(const Judgement& judgement, const ShortString&) {
  Judgement settled = Settled(judgement);
  CmsStreams streams = CmsReportStreams(settled);
  const std::string_view score = streams.output.View();
  // A checker failure has no score text, so it skips this write and keeps its own comment.
  if (!score.empty() && !host::WriteStandardOutput(score.data(), score.size())) {
    settled = Judgement{verdictFail, textNoStandardOutput, false};
    streams = CmsReportStreams(settled);
  }
  // The score is out; standard error only explains it.
  WriteError(streams.error);
  const bool failed = settled.verdict == verdictFail;
  // A rejected answer still exits with 0, since the score 0.0 carries it; only verdictFail gives
  // 1.
  return Delivery{static_cast<std::uint8_t>(failed ? 1 : 0), failed};
}

}  // namespace

CmsStreams CmsReportStreams(const Judgement& settled) {
  CmsStreams streams;
  switch (settled.verdict) {
    case verdictOk:
      streams.output.Append("1.0\n");
      streams.error.Append("translate:success\n");
      break;
    case verdictFail:
      AppendStatusLine(streams.error, settled);
      streams.error.Append("\n");
      break;
    // After Settled, wrong answer and presentation error are what is left here.
    default:
      streams.output.Append("0.0\n");
      streams.error.Append("translate:wrong\n");
      AppendStatusLine(streams.error, settled);
      streams.error.Append("\n");
  }
  return streams;
}

const Report cmsReport{DeliverCms};
