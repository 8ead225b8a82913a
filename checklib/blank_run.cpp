// checklib/blank_run.cpp: the blank run eight bytes at a time in a machine
// word, for builds without vector instructions.
#include "checklib/blank_run.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t everyByte = 0x0101010101010101ull;

constexpr bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The high bit of every byte of x that is 0, and no other bit. Exact: no
// carry crosses from one byte into the next.
constexpr std::uint64_t ZeroBytes(std::uint64_t x) {
  return ~(((x & lowBits) + lowBits) | x | lowBits);
}

// The high bit of every blank byte. TAB (9) and CR (13) differ only in the
// bit of 4, so one comparison after setting it finds both.
constexpr std::uint64_t BlankBytes(std::uint64_t w) {
  return ZeroBytes(w ^ (everyByte * ' ')) | ZeroBytes(w ^ (everyByte * '\n')) |
         ZeroBytes((w | (everyByte * 4)) ^ (everyByte * '\r'));
}

static_assert(BlankBytes(0x200A0D0920200A0Dull) == ~lowBits);
static_assert(BlankBytes(0x200A0D0920200A0Cull) == (~lowBits & ~0x80ull));

}  // namespace

std::size_t BlankRunWords(const char* bytes, std::size_t count) {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if (BlankBytes(word) != ~lowBits) break;
  }
  while (i < count && IsBlank(static_cast<unsigned char>(bytes[i]))) ++i;
  return i;
}
