// cp866/letters.h: the Cyrillic letters of code page 866 and their Unicode
// characters, in both directions, usable while compiling. The one table of
// them: the source texts are made code page 866 by it (checklib/short_string.h)
// and the console shows the bytes back by it (host/glyphs.cpp).
#pragma once

namespace cp866 {

// A run of bytes holding consecutive letters: byte firstByte + i is the
// character firstLetter + i, for i below length.
struct LetterRun {
  unsigned char firstByte;
  char16_t firstLetter;
  unsigned char length;
};

inline constexpr LetterRun letterRuns[] = {
    {0x80, u'А', 48},  // А to Я, then а to п
    {0xE0, u'р', 16},  // р to я
    {0xF0, u'Ё', 1},
    {0xF1, u'ё', 1},
};

// The letter the byte holds, or 0 when it holds none.
constexpr char16_t LetterOf(unsigned char byte) {
  for (const LetterRun& run : letterRuns) {
    if (byte >= run.firstByte && byte - run.firstByte < run.length) {
      return static_cast<char16_t>(run.firstLetter + (byte - run.firstByte));
    }
  }
  return 0;
}

// The byte that holds the letter, or -1 when the code page has no such letter.
constexpr int ByteOfLetter(char32_t c) {
  for (const LetterRun& run : letterRuns) {
    const char32_t first = run.firstLetter;
    if (c >= first && c - first < run.length) return run.firstByte + static_cast<int>(c - first);
  }
  return -1;
}

}  // namespace cp866
