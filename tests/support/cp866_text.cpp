// tests/support/cp866_text.cpp
#include "tests/support/cp866_text.h"

#include <cstdio>

#include "cp866/encoding.h"
#include "cp866/glyphs.h"
#include "host/glyphs.h"
#include "tests/support/misuse.h"

// Converts test text between UTF-8 and code page 866 through the cp866 and host glyph functions,
// so that no second table is kept here, and escapes text for XML. Cp866Bytes matches each
// character against the glyphs of the 256 byte values. NextCharacter moves the index on, so the
// loop has no step of its own.
std::string Cp866Bytes(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = cp866::NextCharacter(utf8, i);
    int byte = -1;
    // Byte 0 and the space share a glyph; the space is the one meant.
    for (int candidate = 255; candidate >= 0 && byte < 0; --candidate) {
      if (cp866::GlyphOf(static_cast<unsigned char>(candidate)) == c) byte = candidate;
    }
    if (byte < 0) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      ReportMisuse(std::string("no code page 866 byte for ") + code);
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string Glyphs(const std::string& cp866) {
  std::string text;
  for (char c : cp866) {
    // No terminator is needed, as append takes the length that GlyphUtf8 returns.
    char utf8[3];
    text.append(utf8, host::GlyphUtf8(static_cast<unsigned char>(c), utf8));
  }
  return text;
}

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}
