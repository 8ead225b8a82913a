// cp866/glyphs.h: how each byte of code page 866 looks on screen, as the
// Unicode character of its PC glyph, usable while compiling: the letters
// from the code page's table (cp866/letters.h), the PC's graphics for every
// other byte. CR and LF stay line controls; every other control byte is
// shown as its PC graphic, so none can reach a terminal as a control
// sequence. 0 is shown as a space.
#pragma once

#include <array>
#include <cstddef>

#include "cp866/letters.h"

namespace cp866 {

// 0x01 to 0x1F; the places of LF (0x0A) and CR (0x0D) are not used.
inline constexpr char16_t lowGlyphs[32] = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\n',     u'\u2642', u'\u2640', u'\r',     u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

// 0xB0 to 0xDF: shades and box drawing.
inline constexpr char16_t boxGlyphs[48] = {
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580'};

// 0xF2 to 0xFF; Ё and ё at 0xF0 and 0xF1 are letters.
inline constexpr char16_t highGlyphs[14] = {u'\u0404', u'\u0454', u'\u0407', u'\u0457', u'\u040E',
                                            u'\u045E', u'\u00B0', u'\u2219', u'\u00B7', u'\u221A',
                                            u'\u2116', u'\u00A4', u'\u25A0', u'\u00A0'};

// The letters (0x80 to 0xAF, 0xE0 to 0xF1) come from the code page's table; a
// byte that neither it nor the tables above cover does not compile.
inline constexpr std::array<char16_t, 256> glyphs = [] {
  std::array<char16_t, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto byte = static_cast<unsigned char>(i);
    const char16_t letter = LetterOf(byte);
    if (letter != 0) {
      table[i] = letter;
    } else if (byte < 0x20) {
      table[i] = lowGlyphs[byte];
    } else if (byte < 0x7F) {
      table[i] = byte;
    } else if (byte == 0x7F) {
      table[i] = u'\u2302';
    } else if (byte >= 0xB0 && byte < 0xE0) {
      table[i] = boxGlyphs[byte - 0xB0];
    } else {
      table[i] = highGlyphs[byte - 0xF2];
    }
  }
  return table;
}();

// The character shown for the byte; every one lies in the Basic Multilingual
// Plane.
constexpr char16_t GlyphOf(unsigned char byte) { return glyphs[byte]; }

}  // namespace cp866
