#include "host/glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/short_string.h"
#include "cp866/glyphs.h"
#include "cp866/letters.h"

namespace {
std::string Utf8Of(unsigned char byte) {
  char out[3];
  return std::string(out, host::GlyphUtf8(byte, out));
}
}  // namespace

TEST(Glyphs, EveryByteIsAGlyphAndOnlyCrAndLfStayControls) {
  for (int b = 0; b < 256; ++b) {
    const char16_t c = cp866::GlyphOf(static_cast<unsigned char>(b));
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
  const Case cases[] = {{0x00, " "}, {0x01, "☺"}, {0x07, "•"}, {0x1B, "←"}, {0x1F, "▼"},
                        {0x7F, "⌂"}, {'A', "A"},  {0x80, "А"}, {0x9F, "Я"}, {0xA0, "а"},
                        {0xAF, "п"}, {0xB0, "░"}, {0xC4, "─"}, {0xDF, "▀"}, {0xE0, "р"},
                        {0xEF, "я"}, {0xF0, "Ё"}, {0xF1, "ё"}, {0xFC, "№"}, {0xFF, "\u00A0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Of(c.byte), c.utf8) << "byte " << int(c.byte);
  }
}

// The source texts are made code page 866 and shown back through one letter
// table: every letter of the alphabet comes back as itself, and every other
// byte of the code page is no letter of a source text.
TEST(Glyphs, TheCodePagesLettersShowAsTheSourceWroteThem) {
  constexpr ShortString letters =
      Cp866("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  static_assert(letters.Length() == 66);
  std::string shown;
  for (std::size_t i = 0; i < letters.Length(); ++i) shown += Utf8Of(letters[i]);
  EXPECT_EQ(shown, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  for (int b = 0x80; b < 256; ++b) {
    const bool letter = (b >= 0x80 && b < 0xB0) || (b >= 0xE0 && b < 0xF2);
    EXPECT_EQ(cp866::LetterOf(static_cast<unsigned char>(b)) != 0, letter) << "byte " << b;
    if (letter) {
      EXPECT_EQ(cp866::ByteOfLetter(cp866::LetterOf(static_cast<unsigned char>(b))), b);
    }
  }
}

namespace {
std::vector<std::string> pieces;
void KeepPiece(const char* utf8, std::size_t length) { pieces.emplace_back(utf8, length); }
}  // namespace

// The console is handed its text in buffers: none for no text, and pieces
// that never split a glyph, whatever the glyphs' lengths and where a buffer
// fills.
TEST(Glyphs, TextGoesToTheConsoleInPiecesOfWholeGlyphs) {
  struct Case {
    const char* name;
    std::string bytes;
    int pieceCount;  // -1: any count
  };
  std::string mixed;
  for (int i = 0; i < 1000; ++i) mixed += static_cast<char>(i * 7);
  const Case cases[] = {
      {"no text", "", 0},
      {"one byte", "A", 1},
      // A piece ends once a glyph of three bytes might not fit.
      {"one-byte glyphs up to that point", std::string(766, 'x'), 1},
      {"one byte past it", std::string(767, 'x'), 2},
      {"a full buffer of three-byte glyphs", std::string(256, '\x01'), 1},
      {"one glyph more", std::string(257, '\x01'), 2},
      {"two-byte glyphs", std::string(500, '\x80'), 2},
      {"every kind of byte", mixed, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pieces.clear();
    host::GlyphsToUtf8(c.bytes.data(), c.bytes.size(), KeepPiece);
    if (c.pieceCount >= 0) {
      EXPECT_EQ(pieces.size(), static_cast<std::size_t>(c.pieceCount));
    }
    std::string whole;
    for (const std::string& piece : pieces) {
      EXPECT_FALSE(piece.empty());
      EXPECT_LE(piece.size(), 768u);
      // A piece starts with a glyph's first byte, not a continuation byte.
      EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80);
      whole += piece;
    }
    std::string expected;
    for (char b : c.bytes) expected += Utf8Of(static_cast<unsigned char>(b));
    EXPECT_EQ(whole, expected);
  }
}
