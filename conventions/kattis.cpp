// conventions/kattis.cpp
#include "conventions/kattis.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/process.h"

namespace {

// DOMjudge appends standard error to the judgement message, so a failure's
// text goes there only when the message holds none.
Delivery Deliver(const Judgement& judgement, const ResultFile& messageFile) {
  const FileDelivery delivered = DeliverIntoFile(
      judgement, messageFile,
      [](const Judgement& settled, const ShortString&) { return KattisMessage(settled); });
  const Verdict verdict = delivered.settled.verdict;
  const bool failed = verdict == verdictFail;
  return Delivery{failed                 ? kattisFailure
                  : verdict == verdictOk ? kattisAccepted
                                         : kattisRejected,
                  failed};
}

constexpr ShortString kattisArguments =
    Cp866(" <input file> <answer file> <feedback dir> [<argument>...] < <output file>");

ShortString KattisUsage() { return UsageLine(host::ProgramPath(), kattisArguments); }

// The contestant's output on standard input; the judgement message in the
// feedback directory.
// The arguments after the feedback directory are the judge's flags: only
// the three before them are names.
constexpr StartUpPlan kattisPlan{.fewest = 3,
                                 .most = static_cast<std::size_t>(-1),
                                 .names = 3,
                                 .usage = KattisUsage,
                                 .checkArguments = nullptr,
                                 .fileArgument = {1, 0, 2},
                                 .resultArgument = 3,
                                 .resultSuffix = judgeMessageFile,
                                 .openingOrder = {roleInput, roleOutput, roleAnswer}};

}  // namespace

void KattisStartUp() {
  SelectReport(kattisReport);
  // Before anything can form a text, a wrong command line included.
  if (KattisAsksForEnglish()) UseLanguage(languageEnglish);
  StartRun(kattisPlan);
}

bool KattisAsksForEnglish() { return FlagsAskForEnglish(4); }

Utf8Text KattisMessage(const Judgement& settled) { return StatusLineText(settled); }

const Report kattisReport{Deliver};
