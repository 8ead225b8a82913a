// conventions/sio2.cpp
#include "conventions/sio2.h"

#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/process.h"
#include "host/streams.h"

namespace {

// Standard error only explains a failure, which the exit code carries.
void ShowSio2Failure(const Judgement& settled) {
  const Utf8Text line = StatusLineText(settled);
  host::WriteStandardError(line.View().data(), line.View().size());
}

Delivery DeliverSio2(const Judgement& judgement, const ResultFile&) {
  Judgement settled = Settled(judgement);
  if (settled.verdict != verdictFail) {
    const Utf8Text lines = Sio2Lines(settled);
    if (host::WriteStandardOutput(lines.View().data(), lines.View().size())) {
      return Delivery{sio2Judged, false};
    }
    // SIO2 would read what it got, or nothing, as a wrong answer.
    settled = Judgement{verdictFail, NoStandardOutputText(), false};
  }
  ShowSio2Failure(settled);
  return Delivery{sio2Failure, true};
}

constexpr ShortString sio2Arguments = Cp866(" <input file> <output file> <answer file>");

ShortString Sio2Usage() { return UsageLine(host::ProgramPath(), sio2Arguments); }

constexpr StartUpPlan sio2Plan{.fewest = 3,
                               .most = 3,
                               .usage = Sio2Usage,
                               .checkArguments = nullptr,
                               .fileArgument = {1, 2, 3},
                               .resultArgument = 0,
                               .resultSuffix = {},
                               .openingOrder = {roleInput, roleOutput, roleAnswer}};

}  // namespace

void Sio2StartUp() {
  SelectReport(sio2Report);
  StartRun(sio2Plan);
}

Utf8Text Sio2Lines(const Judgement& settled) {
  const bool accepted = settled.verdict == verdictOk;
  Utf8Text lines;
  lines.Append(accepted ? sio2Accepted : sio2NotAccepted).Append("\n");
  // One line: the comment holds no line end, since a line end ends every
  // token and line the judge reads, and every name.
  AppendStatusLine(lines, settled);
  lines.Append("\n").Append(accepted ? "100\n" : "0\n");
  return lines;
}

const Report sio2Report{DeliverSio2};
