// conventions/utf8_text.cpp
#include "conventions/utf8_text.h"

#include "cp866/glyphs.h"
#include "host/glyphs.h"

namespace {

// The longest text of the testlib family: the XML line with the longest
// outcome word around a comment of 255 quotation marks.
constexpr std::size_t longestText =
    sizeof R"(<?xml version="1.0" encoding="utf-8"?><result outcome="presentation-error">)" +
    ShortString::capacity * sizeof "&quot;" + sizeof "</result>\n";
static_assert(longestText < Utf8Text::capacity);

std::string_view XmlEntity(char c, XmlEscapes escapes = escapeMarkup) {
  if (escapes == escapeMarkupAndLineEnds) {
    if (c == '\r') return "&#13;";
    if (c == '\n') return "&#10;";
  }
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return {};
  }
}

}  // namespace

Utf8Text& Utf8Text::Append(std::string_view ascii) {
  for (const char c : ascii) {
    if (length == capacity) break;
    bytes[length++] = c;
  }
  return *this;
}

Utf8Text& Utf8Text::AppendGlyphs(const ShortString& text, RefusedCharacters refused) {
  for (std::size_t i = 0; i < text.Length(); ++i) {
    if (refused != nullptr && refused(cp866::GlyphOf(text[i]))) {
      Append("\xEF\xBF\xBD");
      continue;
    }
    char glyph[3];
    Append(std::string_view(glyph, host::GlyphUtf8(text[i], glyph)));
  }
  return *this;
}

Utf8Text& Utf8Text::AppendEscapedGlyphs(const ShortString& text, XmlEscapes escapes) {
  for (std::size_t i = 0; i < text.Length(); ++i) {
    // The glyphs of CR and LF are CR and LF; every other byte that is
    // markup is its own glyph.
    const std::string_view entity = XmlEntity(static_cast<char>(text[i]), escapes);
    if (!entity.empty()) {
      Append(entity);
      continue;
    }
    char glyph[3];
    Append(std::string_view(glyph, host::GlyphUtf8(text[i], glyph)));
  }
  return *this;
}

Utf8Text& Utf8Text::AppendEscapedUtf8(std::string_view utf8) {
  for (const char c : utf8) {
    const std::string_view entity = XmlEntity(c);
    Append(entity.empty() ? std::string_view(&c, 1) : entity);
  }
  return *this;
}
