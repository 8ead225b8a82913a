// conventions/report_parts.cpp
#include "conventions/report_parts.h"

#include "checklib/start_up.h"
#include "host/process.h"
#include "host/streams.h"

Judgement Settled(const Judgement& judgement) {
  const Judgement valid = WithValidVerdict(judgement);
  switch (valid.verdict) {
    case verdictOk:
    case verdictWrongAnswer:
    case verdictPresentationError:
    case verdictFail:
      return valid;
    default:
      // The invalid verdict's own failure and message.
      return WithValidVerdict(Judgement{3, ShortString(), false});
  }
}

void AppendStatusLine(Utf8Text& text, const Judgement& settled, RefusedCharacters refused) {
  text.AppendGlyphs(StatusText(settled.verdict), refused);
  if (!settled.comment.Empty()) text.Append(" ").AppendGlyphs(settled.comment, refused);
}

bool FlagsAskForEnglish(std::size_t firstFlag) { return host::ArgumentGiven(firstFlag, "english"); }

Utf8Text StatusLineText(const Judgement& settled) {
  Utf8Text line;
  AppendStatusLine(line, settled);
  line.Append("\n");
  return line;
}

FileDelivery DeliverIntoFile(const Judgement& judgement, const ShortString& fileName,
                             FileText fileText) {
  FileDelivery delivery{Settled(judgement), false};
  // No name only before start-up has recorded one, or after Finish refused
  // it: the judgement is then a failure already.
  if (!fileName.Empty()) {
    delivery.written = WriteWholeFile(fileName, fileText(delivery.settled, fileName).View());
    if (delivery.written) return delivery;
    delivery.settled = Judgement{verdictFail, NoResultFileText(fileName), false};
  }
  const Utf8Text line = StatusLineText(delivery.settled);
  host::WriteStandardError(line.View().data(), line.View().size());
  return delivery;
}
