// host/console.h: the text console the status and comment are shown on.
//
// Text is given as code page 866 bytes and shown as their glyphs, so no byte
// of a text ever reaches a terminal as a control sequence. When the process
// has no console, standard error takes its place, without colour.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Sets the foreground to a PC text attribute (0 to 15); the background stays.
void ConsoleSetColour(std::uint8_t attribute);

// Shows the bytes at the cursor; CR and LF move the cursor. Failures to write
// are not reported.
void ConsoleWrite(const char* bytes, std::size_t count);

// Gives the console its own colours back. Called on every way out.
void ConsoleRestore();

}  // namespace host
