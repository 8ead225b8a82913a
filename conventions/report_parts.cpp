// conventions/report_parts.cpp
#include "conventions/report_parts.h"

// WithValidVerdict runs first, so an invalid verdict reaches the switch already settled; the
// default is left for the valid verdicts outside these four, and it drops their comment.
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
  // The space depends on the comment, so a bare status gets no trailing blank.
  if (!settled.comment.Empty()) text.Append(" ").AppendGlyphs(settled.comment, refused);
}
