// conventions/report_parts.cpp
#include "conventions/report_parts.h"

#include "host/files.h"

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

void AppendStatusLine(Utf8Text& text, const Judgement& settled) {
  text.AppendGlyphs(StatusText(settled.verdict));
  if (!settled.comment.Empty()) text.Append(" ").AppendGlyphs(settled.comment);
}

bool WriteWholeFile(const ShortString& name, std::string_view bytes) {
  const host::FileHandle file = host::CreateForWriting(name.CString());
  if (file == host::noFile) return false;
  const bool written = host::WriteAll(file, bytes.data(), bytes.size());
  const bool closed = host::CloseWritten(file);
  return written && closed;
}
