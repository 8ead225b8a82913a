// cp866/encoding.h: readable source text, UTF-8, as code page 866 bytes,
// usable while compiling (checklib/short_string.h makes every text of the
// checker by it).
#pragma once

#include <cstddef>
#include <string_view>

#include "cp866/letters.h"

namespace cp866 {

// What NextCharacter gives for a sequence of four bytes or more: no
// character of the code page is one.
inline constexpr char32_t noCharacter = 0xFFFFFFFF;

// The character that the UTF-8 sequence at text[i] encodes, of one to three
// bytes; i is moved past it.
constexpr char32_t NextCharacter(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t extra = 0;
  char32_t c = lead;
  if ((lead & 0xE0) == 0xC0) {
    c = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    c = lead & 0x0F;
    extra = 2;
  } else if (lead >= 0x80) {
    ++i;
    return noCharacter;
  }
  for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  i += extra + 1;
  return c;
}

// The byte that holds the character as text: ASCII is itself, and of the
// rest only the letters have a byte; -1 for any other.
constexpr int ByteOf(char32_t c) { return c < 0x80 ? static_cast<int>(c) : ByteOfLetter(c); }

}  // namespace cp866
