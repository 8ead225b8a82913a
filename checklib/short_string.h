// checklib/short_string.h: the length-counted text of at most 255 bytes that
// every text of the checker is, and the compile-time conversion of readable
// source text into its code page 866 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cp866/letters.h"

class ShortString {
 public:
  static constexpr std::size_t capacity = 255;

  constexpr ShortString() = default;

  // Keeps the first 255 bytes of the text and drops the rest silently.
  constexpr explicit ShortString(std::string_view text) { Append(text); }

  constexpr std::size_t Length() const { return length; }
  constexpr bool Empty() const { return length == 0; }
  constexpr unsigned char operator[](std::size_t i) const {
    return static_cast<unsigned char>(bytes[i]);
  }
  constexpr std::string_view View() const { return {bytes, length}; }
  // The bytes followed by a NUL, for handing a file name to the host.
  constexpr const char* CString() const { return bytes; }

  // Appending past 255 bytes drops what does not fit.
  constexpr ShortString& Append(std::string_view text) {
    const std::size_t at = length;
    const std::size_t count = text.size() < capacity - at ? text.size() : capacity - at;
    for (std::size_t i = 0; i < count; ++i) bytes[at + i] = text[i];
    bytes[at + count] = '\0';
    length = static_cast<std::uint8_t>(at + count);
    return *this;
  }
  constexpr ShortString& Append(const ShortString& text) { return Append(text.View()); }
  constexpr ShortString& Append(char c) { return Append(std::string_view(&c, 1)); }

  constexpr void Clear() {
    length = 0;
    bytes[0] = '\0';
  }

  friend constexpr ShortString operator+(ShortString left, const ShortString& right) {
    return left.Append(right);
  }
  friend constexpr ShortString operator+(ShortString left, char right) {
    return left.Append(right);
  }
  // Equal when the lengths and all bytes are equal; case matters.
  friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
    return a.View() == b.View();
  }

 private:
  std::uint8_t length = 0;
  char bytes[capacity + 1] = {};
};

// 1-based place of the first occurrence of needle in haystack, 0 when it does
// not occur. The empty text occurs nowhere.
constexpr std::size_t Pos(const ShortString& needle, const ShortString& haystack) {
  if (needle.Empty()) return 0;
  const std::size_t at = haystack.View().find(needle.View());
  return at == std::string_view::npos ? 0 : at + 1;
}

// The code page 866 form of a UTF-8 source text, made while compiling. A
// character the code page lacks, or a text past 255 bytes, does not compile.
template <std::size_t n>
consteval ShortString Cp866(const char (&utf8)[n]) {
  ShortString result;
  std::size_t i = 0;
  while (i + 1 < n) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    std::size_t extra = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      c = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      c = lead & 0x0F;
      extra = 2;
    } else {
      throw "a character outside code page 866";
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += extra + 1;
    // ASCII is itself; of the rest, only the letters have a byte.
    const int byte = c < 0x80 ? static_cast<int>(c) : cp866::ByteOfLetter(c);
    if (byte < 0) throw "a character outside code page 866";
    if (result.Length() == ShortString::capacity) throw "a text longer than 255 bytes";
    result.Append(static_cast<char>(byte));
  }
  return result;
}
