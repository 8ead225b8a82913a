// host/glyphs.h: how each byte of a code page 866 text looks on screen, as
// the Unicode character of its PC glyph. CR and LF stay line controls; every
// other control byte is shown as its PC graphic, so none can reach a terminal
// as a control sequence.
#pragma once

#include <cstddef>

namespace host {

// The character shown for the byte; every one lies in the Basic Multilingual
// Plane. 0 is shown as a space.
char16_t GlyphOf(unsigned char byte);

// Writes the UTF-8 form of the byte's glyph to out (room for 3 bytes) and
// returns its length.
std::size_t GlyphUtf8(unsigned char byte, char* out);

}  // namespace host
