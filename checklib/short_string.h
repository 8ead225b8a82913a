// checklib/short_string.h: the length-counted text of at most 255 bytes that
// every text of the checker is, and the compile-time conversion of readable
// source text into its code page 866 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cp866/encoding.h"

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

// The code page 866 form of a UTF-8 source text, made while compiling
// (cp866/encoding.h). A character the code page lacks, or a text past 255
// bytes, does not compile.
template <std::size_t n>
consteval ShortString Cp866(const char (&utf8)[n]) {
  ShortString result;
  const std::string_view text(utf8, n - 1);
  for (std::size_t i = 0; i < text.size();) {
    const int byte = cp866::ByteOf(cp866::NextCharacter(text, i));
    if (byte < 0) throw "a character outside code page 866";
    if (result.Length() == ShortString::capacity) throw "a text longer than 255 bytes";
    result.Append(static_cast<char>(byte));
  }
  return result;
}
