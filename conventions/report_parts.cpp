// conventions/report_parts.cpp
#include "conventions/report_parts.h"

#include "checklib/message.h"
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
      return WithValidVerdict(Judgement{verdictInvalid3, ShortString(), false});
  }
}

void AppendStatusLine(Utf8Text& text, const Judgement& settled, RefusedCharacters refused) {
  text.AppendGlyphs(StatusText(settled.verdict), refused);
  // The space depends on the comment, so a bare status gets no trailing blank.
  if (!settled.comment.Empty()) text.Append(" ").AppendGlyphs(settled.comment, refused);
}

bool FlagsAskForEnglish(std::size_t firstFlag) { return host::ArgumentGiven(firstFlag, "english"); }

Utf8Text StatusLineText(const Judgement& settled) {
  Utf8Text line;
  AppendStatusLine(line, settled);
  line.Append("\n");
  return line;
}

namespace {

CHECKER_MESSAGE(textNoStandardOutput, "Ошибка записи в стандартный вывод",
                "Error writing to standard output");

}  // namespace

ShortString NoStandardOutputText() { return textNoStandardOutput; }

namespace {

// Standard error only informs here, so a failed write changes nothing.
void ShowStatusLine(const Judgement& settled) {
  const Utf8Text line = StatusLineText(settled);
  host::WriteStandardError(line.View().data(), line.View().size());
}

}  // namespace

FileDelivery DeliverIntoFile(const Judgement& judgement, const ResultFile& file,
                             FileText fileText) {
  FileDelivery delivery{Settled(judgement), false};
  // No name only before start-up has recorded one: a wrong command line.
  if (!file.name.Empty()) {
    delivery.written =
        !file.refused && WriteWholeFile(file.name, fileText(delivery.settled, file.name).View());
    if (delivery.written) return delivery;
    // A failure whose file is lost shows its own cause first.
    if (delivery.settled.verdict == verdictFail) ShowStatusLine(delivery.settled);
    delivery.settled = Judgement{verdictFail, NoResultFileText(file.name), false};
  }
  ShowStatusLine(delivery.settled);
  return delivery;
}
