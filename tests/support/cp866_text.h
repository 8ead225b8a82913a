// tests/support/cp866_text.h: between the UTF-8 that tests are written in and
// the code page 866 bytes that the checker works on, and the XML form of a
// text that the reports write.
#pragma once

#include <string>

// The code page 866 bytes of a UTF-8 text made of characters the console can
// show; a character with no byte fails the calling test.
std::string Cp866Bytes(const std::string& utf8);

// The UTF-8 form of code page 866 bytes, as the console shows them.
std::string Glyphs(const std::string& cp866);

// The text with &, <, > and " written as XML entities.
std::string XmlEscaped(const std::string& text);
