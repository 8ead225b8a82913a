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

// Takes one piece of UTF-8 text.
using Utf8Sink = void (*)(const char* utf8, std::size_t length);

// Hands the UTF-8 form of the bytes' glyphs to the sink in pieces of at most
// 768 bytes, each of whole glyphs, so that a console is written a buffer at a
// time and never byte by byte. No bytes give no piece.
void GlyphsToUtf8(const char* bytes, std::size_t count, Utf8Sink sink);

}  // namespace host
