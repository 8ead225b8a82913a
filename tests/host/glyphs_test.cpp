#include "host/glyphs.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Utf8Of(unsigned char byte) {
  char out[3];
  return std::string(out, host::GlyphUtf8(byte, out));
}
}  // namespace

TEST(Glyphs, EveryByteIsAGlyphAndOnlyCrAndLfStayControls) {
  for (int b = 0; b < 256; ++b) {
    const char16_t c = host::GlyphOf(static_cast<unsigned char>(b));
    if (b == '\r' || b == '\n') {
      EXPECT_EQ(c, b);
    } else {
      EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "byte " << b;
      EXPECT_FALSE(c >= 0x80 && c < 0xA0) << "byte " << b << " would be a C1 control";
    }
  }
}

TEST(Glyphs, CodePage866Table) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {{0x00, " "},  {0x01, "☺"}, {0x07, "•"}, {0x1B, "←"}, {0x1F, "▼"},
                        {0x7F, "⌂"},  {'A', "A"},  {0x80, "А"}, {0x9F, "Я"}, {0xA0, "а"},
                        {0xAF, "п"},  {0xB0, "░"}, {0xC4, "─"}, {0xDF, "▀"}, {0xE0, "р"},
                        {0xEF, "я"},  {0xF0, "Ё"}, {0xF1, "ё"}, {0xFC, "№"}, {0xFF, "\u00A0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Of(c.byte), c.utf8) << "byte " << int(c.byte);
  }
}
