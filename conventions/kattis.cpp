// conventions/kattis.cpp
#include "conventions/kattis.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/process.h"
#include "host/streams.h"

namespace {

// DOMjudge appends standard error to the judgement message, so a text goes
// there only when the message holds none; nothing more can be done when
// this write fails too.
void ShowKattisMessage(const Utf8Text& message) {
  host::WriteStandardError(message.View().data(), message.View().size());
}

Delivery Deliver(const Judgement& judgement, const ResultFile& messageFile) {
  Judgement settled = Settled(judgement);
  const Utf8Text message = KattisMessage(settled);
  // No name only before start-up has recorded one: a wrong command line.
  const bool named = !messageFile.name.Empty();
  if (!named) {
    ShowKattisMessage(message);
  } else if (messageFile.refused || !WriteWholeFile(messageFile.name, message.View())) {
    // A failure whose message is lost shows its own cause first.
    if (settled.verdict == verdictFail) ShowKattisMessage(message);
    settled = Judgement{verdictFail, NoResultFileText(messageFile.name), false};
    ShowKattisMessage(KattisMessage(settled));
  }
  const bool failed = settled.verdict == verdictFail;
  return Delivery{failed                         ? kattisFailure
                  : settled.verdict == verdictOk ? kattisAccepted
                                                 : kattisRejected,
                  failed};
}

constexpr ShortString kattisArguments =
    Cp866(" <input file> <answer file> <feedback dir> [<argument>...] < <output file>");
constexpr std::string_view englishArgument = "english";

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

bool KattisAsksForEnglish() { return host::ArgumentGiven(4, englishArgument); }

Utf8Text KattisMessage(const Judgement& settled) {
  Utf8Text message;
  AppendStatusLine(message, settled);
  message.Append("\n");
  return message;
}

const Report kattisReport{Deliver};
