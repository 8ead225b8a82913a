// checklib/char_set.h: a set of the 256 byte values, and the blanks that
// separate integers in every file the checker reads.
#pragma once

#include <cstdint>
#include <initializer_list>

class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) words[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
  constexpr bool Contains(unsigned char c) const { return (words[c >> 6] >> (c & 63)) & 1; }

 private:
  std::uint64_t words[4] = {};
};

constexpr unsigned char endMarker = 26;

// TAB, LF, CR and space.
constexpr CharSet blanks{9, 10, 13, 32};
constexpr CharSet lineEnds{10, 13};
constexpr CharSet noChars{};
