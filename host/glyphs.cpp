// host/glyphs.cpp: the glyphs of code page 866 (cp866/glyphs.h) as UTF-8,
// for consoles and streams.
#include "host/glyphs.h"

#include "cp866/glyphs.h"

namespace host {

// Writes no terminator; out must have room for three bytes, the longest form a char16_t takes
// here.
std::size_t GlyphUtf8(unsigned char byte, char* out) {
  const char16_t c = cp866::GlyphOf(byte);
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  // U+0410 becomes D0 90.
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  // U+2588 becomes E2 96 88.
  out[0] = static_cast<char>(0xE0 | (c >> 12));
  out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (c & 0x3F));
  return 3;
}

void GlyphsToUtf8(const char* bytes, std::size_t count, Utf8Sink sink) {
  char utf8[3 * 256];
  std::size_t length = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Flushing while fewer than three bytes are free keeps each glyph's sequence whole within one
    // sink call.
    if (length + 3 > sizeof utf8) {
      sink(utf8, length);
      length = 0;
    }
    length += GlyphUtf8(static_cast<unsigned char>(bytes[i]), utf8 + length);
  }
  // Empty input never reaches the sink.
  if (length > 0) sink(utf8, length);
}

}  // namespace host
