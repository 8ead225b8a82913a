// conventions/utf8_text.h: the UTF-8 text a report of another testing system
// writes, built in place: its own ASCII parts as they are, and every code
// page 866 text as the glyphs the console shows, so that no control byte and
// no escape character of a contestant's output reaches a log or a web page.
#pragma once

#include <cstddef>
#include <string_view>

#include "checklib/short_string.h"

// The characters a system refuses in the text it reads, for those glyphs that
// must be written as U+FFFD, the replacement character. Null: none refused.
using RefusedCharacters = bool (*)(char16_t character);

// Which characters an XML text writes as references: the markup (&, <, >
// and ") alone, or CR and LF too, which a parser would otherwise read back
// as LF.
enum XmlEscapes : unsigned char { escapeMarkup, escapeMarkupAndLineEnds };

class Utf8Text {
 public:
  // Room for the longest text any report writes: a name and a comment of
  // 255 bytes each, every byte escaped to at most six, inside a line of XML.
  static constexpr std::size_t capacity = 4096;

  // Bytes past the capacity are dropped; no report comes near it.
  Utf8Text& Append(std::string_view ascii);
  // The glyph of each byte, in UTF-8; a glyph that is refused as U+FFFD.
  Utf8Text& AppendGlyphs(const ShortString& text, RefusedCharacters refused = nullptr);
  // As AppendGlyphs, with &, <, > and " written as XML entities, and with
  // escapeMarkupAndLineEnds CR and LF as character references.
  Utf8Text& AppendEscapedGlyphs(const ShortString& text, XmlEscapes escapes = escapeMarkup);
  // The bytes as they are, UTF-8 already, with &, <, > and " written as XML
  // entities.
  Utf8Text& AppendEscapedUtf8(std::string_view utf8);

  std::string_view View() const { return {bytes, length}; }

 private:
  std::size_t length = 0;
  char bytes[capacity];
};
