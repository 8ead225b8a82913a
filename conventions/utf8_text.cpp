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
// Each sizeof counts its literal's ending zero too, 7 for the six bytes of &quot;, so the sum errs
// high. A text past the capacity would lose its end without a sign, closing tag included.
static_assert(longestText < FixedUtf8Store::capacity);

constexpr char hexDigits[] = "0123456789ABCDEF";

}  // namespace

namespace utf8_text {

std::size_t GlyphOf(unsigned char byte, RefusedCharacters refused, char* out) {
  // The refusal is asked of the glyph, not the byte: byte 1 is tested as U+263A. out needs room
  // for three bytes.
  if (refused != nullptr && refused(cp866::GlyphOf(byte))) {
    out[0] = '\xEF';
    out[1] = '\xBF';
    out[2] = '\xBD';
    return 3;
  }
  return host::GlyphUtf8(byte, out);
}

std::string_view XmlEntity(char c, XmlEscapes escapes) {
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

// The result may point into out, which needs four bytes and is overwritten by the next escape.
std::string_view QuotedEscape(unsigned char byte, char* out) {
  switch (byte) {
    case '\\':
      return "\\\\";
    case '"':
      return "\\\"";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    default:
      return byte >= 32 && byte < 127 ? std::string_view() : HexEscape(byte, out);
  }
}

std::string_view HexEscape(unsigned char byte, char* out) {
  out[0] = '\\';
  out[1] = 'x';
  out[2] = hexDigits[byte >> 4];
  out[3] = hexDigits[byte & 15];
  return {out, 4};
}

// The text must not be empty, since its first byte is read unchecked.
std::size_t PrintableLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong ASCII, and
  // past 0xF4 lies beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t want = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end gives 0, so AppendName escapes its lead alone and goes on at the
  // next byte.
  if (text.size() < want) return 0;
  // The second byte's range rules out overlong forms, surrogates and code
  // points past U+10FFFF.
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t k = 1; k < want; ++k) {
    const auto b = static_cast<unsigned char>(text[k]);
    // ED A0 80 would be the surrogate U+D800; A0 is above the high of 9F, so it gives 0.
    if (k == 1 ? b < low || b > high : b < 0x80 || b > 0xBF) return 0;
  }
  return want;
}

// Takes one whole character that PrintableLength accepted; the continuation bytes are not checked
// again.
bool HidesText(std::string_view character) {
  char32_t code = 0;
  if (character.size() == 2) {
    code = static_cast<char32_t>(character[0] & 0x1F) << 6 | (character[1] & 0x3F);
  } else if (character.size() == 3) {
    // The masks also drop the sign bits of a negative char. E2 80 8B gives 0x2000 | 0 | 0x0B,
    // which is U+200B.
    code = static_cast<char32_t>(character[0] & 0x0F) << 12 |
           static_cast<char32_t>(character[1] & 0x3F) << 6 | (character[2] & 0x3F);
  } else {
    // Every character tested below takes two or three bytes in UTF-8, so other lengths cannot
    // match.
    return false;
  }
  return (code >= 0x80 && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) || code == 0x061C ||
         code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

}  // namespace utf8_text
