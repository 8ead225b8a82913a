// host/glyphs.cpp
#include "host/glyphs.h"

namespace host {
namespace {

// 0x01 to 0x1F; the places of LF (0x0A) and CR (0x0D) are not used.
constexpr char16_t lowGlyphs[32] = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\n',     u'\u2642', u'\u2640', u'\r',     u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

// 0xB0 to 0xDF: shades and box drawing.
constexpr char16_t boxGlyphs[48] = {
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580'};

// 0xF0 to 0xFF.
constexpr char16_t highGlyphs[16] = {
    u'\u0401', u'\u0451', u'\u0404', u'\u0454', u'\u0407', u'\u0457', u'\u040E', u'\u045E',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u2116', u'\u00A4', u'\u25A0', u'\u00A0'};

}  // namespace

char16_t GlyphOf(unsigned char byte) {
  if (byte < 0x20) return lowGlyphs[byte];
  if (byte < 0x7F) return byte;
  if (byte == 0x7F) return u'\u2302';
  if (byte < 0xB0) return static_cast<char16_t>(u'\u0410' + (byte - 0x80));
  if (byte < 0xE0) return boxGlyphs[byte - 0xB0];
  if (byte < 0xF0) return static_cast<char16_t>(u'\u0440' + (byte - 0xE0));
  return highGlyphs[byte - 0xF0];
}

std::size_t GlyphUtf8(unsigned char byte, char* out) {
  const char16_t c = GlyphOf(byte);
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (c >> 12));
  out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (c & 0x3F));
  return 3;
}

}  // namespace host
