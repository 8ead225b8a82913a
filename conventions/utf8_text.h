// conventions/utf8_text.h: UTF-8 text built in place, the one builder of the
// product's UTF-8: the reports of other testing systems write it into a
// buffer of their own, checker-explain into a growing string. Its own ASCII
// parts go as they are, every code page 866 text as the glyphs the console
// shows, so that no control byte and no escape character of a contestant's
// output reaches a log or a web page; bytes of a file or of a file's name
// are quoted or shown with escapes.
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

namespace utf8_text {

// The UTF-8 of a code page 866 byte's glyph, or of U+FFFD when the glyph is
// refused: 1 to 3 bytes.
std::size_t GlyphOf(unsigned char byte, RefusedCharacters refused, char* out);
// &amp; &lt; &gt; &quot; for those four bytes, with escapeMarkupAndLineEnds
// &#13; and &#10; for CR and LF, else empty.
std::string_view XmlEntity(char c, XmlEscapes escapes = escapeMarkup);
// \\ \" \t \r \n, or \xNN for a byte that is not printable ASCII; empty for
// a printable byte, which stands for itself between quotation marks.
std::string_view QuotedEscape(unsigned char byte, char* out);
// \xNN, with capitals.
std::string_view HexEscape(unsigned char byte, char* out);
// The length of the printable UTF-8 character the text starts with (a
// printable ASCII byte or a well-formed sequence of 2 to 4 bytes), 0 when
// it starts with a control byte, byte 127 or a byte that is not UTF-8.
std::size_t PrintableLength(std::string_view text);
// Whether a whole UTF-8 character hides or reorders the text around it: a
// C1 control (U+0080 to U+009F; U+009B starts a terminal's sequence), a bidi
// embedding, override or isolate (U+202A to U+202E, U+2066 to U+2069) or
// mark (U+200E, U+200F, U+061C), a line or paragraph separator (U+2028,
// U+2029), a zero-width space, joiner or non-joiner (U+200B to U+200D), or
// U+FEFF.
bool HidesText(std::string_view character);

}  // namespace utf8_text

template <class Store>
class BasicUtf8Text {
 public:
  BasicUtf8Text& Append(std::string_view ascii) {
    store.Put(ascii);
    return *this;
  }
  // The glyph of each byte, in UTF-8; a glyph that is refused as U+FFFD.
  BasicUtf8Text& AppendGlyphs(const ShortString& text, RefusedCharacters refused = nullptr) {
    char glyph[3];
    for (std::size_t i = 0; i < text.Length(); ++i) {
      Append({glyph, utf8_text::GlyphOf(text[i], refused, glyph)});
    }
    return *this;
  }
  // As AppendGlyphs, with &, <, > and " written as XML entities, and with
  // escapeMarkupAndLineEnds CR and LF as character references. The glyphs
  // of CR and LF are CR and LF; every other byte that is markup is its own
  // glyph.
  BasicUtf8Text& AppendEscapedGlyphs(const ShortString& text, XmlEscapes escapes = escapeMarkup) {
    char glyph[3];
    for (std::size_t i = 0; i < text.Length(); ++i) {
      const std::string_view entity = utf8_text::XmlEntity(static_cast<char>(text[i]), escapes);
      Append(entity.empty() ? std::string_view(glyph, utf8_text::GlyphOf(text[i], nullptr, glyph))
                            : entity);
    }
    return *this;
  }
  // The bytes as they are, UTF-8 already, with &, <, > and " written as XML
  // entities.
  BasicUtf8Text& AppendEscapedUtf8(std::string_view utf8) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const std::string_view entity = utf8_text::XmlEntity(utf8[i]);
      if (entity.empty()) continue;
      Append(utf8.substr(start, i - start)).Append(entity);
      start = i + 1;
    }
    return Append(utf8.substr(start));
  }
  // Bytes of a file between quotation marks, every byte that is not
  // printable ASCII (and the backslash and the quotation mark) as an escape.
  BasicUtf8Text& AppendQuoted(std::string_view bytes) {
    Append("\"");
    char escape[4];
    for (const char c : bytes) {
      const std::string_view escaped =
          utf8_text::QuotedEscape(static_cast<unsigned char>(c), escape);
      Append(escaped.empty() ? std::string_view(&c, 1) : escaped);
    }
    return Append("\"");
  }
  // A file's name as the system gave it: UTF-8 characters as they are, so
  // that a name in any script reads, and as escapes every byte that could
  // act on a terminal, spoil the UTF-8 of a table or a page, or make one
  // name look like another: a control byte, byte 127, a byte that is not
  // UTF-8, each byte of a character that hides or reorders text
  // (utf8_text::HidesText), and the backslash itself, so that the escapes
  // read back to the bytes one way only.
  BasicUtf8Text& AppendName(std::string_view name) {
    char escape[4];
    while (!name.empty()) {
      std::size_t length = utf8_text::PrintableLength(name);
      if (length == 1 && name[0] == '\\') {
        Append("\\\\");
      } else if (length > 0 && !utf8_text::HidesText(name.substr(0, length))) {
        Append(name.substr(0, length));
      } else {
        length = length == 0 ? 1 : length;
        for (std::size_t k = 0; k < length; ++k) {
          Append(utf8_text::HexEscape(static_cast<unsigned char>(name[k]), escape));
        }
      }
      name.remove_prefix(length);
    }
    return *this;
  }

  std::string_view View() const { return store.View(); }

 protected:
  Store store;
};

// A buffer of fixed size, for the reports: no memory is asked for.
class FixedUtf8Store {
 public:
  // Room for the longest text any report writes: a name and a comment of
  // 255 bytes each, every byte escaped to at most six, inside a line of XML.
  static constexpr std::size_t capacity = 4096;

  // Bytes past the capacity are dropped; no report comes near it.
  void Put(std::string_view part) {
    for (const char c : part) {
      if (length == capacity) break;
      bytes[length++] = c;
    }
  }
  std::string_view View() const { return {bytes, length}; }

 private:
  std::size_t length = 0;
  char bytes[capacity];
};

using Utf8Text = BasicUtf8Text<FixedUtf8Store>;
