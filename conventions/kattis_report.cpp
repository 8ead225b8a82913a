// conventions/kattis_report.cpp
#include "conventions/kattis_report.h"

#include "checklib/start_up.h"
#include "conventions/report_parts.h"
#include "host/streams.h"

namespace {

Delivery DeliverKattis(const Judgement& judgement, const ShortString& messageFileName) {
  Judgement settled = Settled(judgement);
  Utf8Text message = KattisMessage(settled);
  // No name only before start-up has recorded one: a wrong command line.
  if (!messageFileName.Empty() && !WriteWholeFile(messageFileName, message.View())) {
    settled = Judgement{verdictFail, NoResultFileText(messageFileName), false};
    message = KattisMessage(settled);
  }
  const bool failed = settled.verdict == verdictFail;
  // The judge shows standard error when a validator fails; nothing more can
  // be done when that write fails too.
  if (failed) host::WriteStandardError(message.View().data(), message.View().size());
  return Delivery{failed                         ? kattisFailure
                  : settled.verdict == verdictOk ? kattisAccepted
                                                 : kattisRejected,
                  failed};
}

}  // namespace

Utf8Text KattisMessage(const Judgement& settled) {
  Utf8Text message;
  AppendStatusLine(message, settled);
  message.Append("\n");
  return message;
}

const Report kattisReport{DeliverKattis};
