// host/glyphs.h: a code page 866 text as its glyphs (cp866/glyphs.h) in
// UTF-8, as consoles and streams are given it.
#pragma once

#include <cstddef>

namespace host {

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
