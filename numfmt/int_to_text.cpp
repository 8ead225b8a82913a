// numfmt/int_to_text.cpp
#include "numfmt/int_to_text.h"

#include <string_view>

namespace {
constexpr std::string_view digitChars = "0123456789ABCDEF";
}  // namespace

ShortString IntToBase(std::int32_t value, std::int16_t width, std::int16_t base, char fill) {
  const bool negative = value < 0;
  std::uint32_t magnitude =
      negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  const auto radix = static_cast<std::uint32_t>(base);

  // Digits lowest first; a positive width also bounds how many there are.
  char digits[32];
  std::size_t count = 0;
  std::int32_t counter = width;
  do {
    digits[count++] = digitChars[magnitude % radix];
    magnitude /= radix;
    --counter;
  } while (magnitude != 0 && counter != 0);

  ShortString text;
  // The fill goes in front of the sign; whatever passes 255 bytes is dropped.
  for (std::int32_t f = counter - (negative ? 1 : 0); f > 0; --f) {
    if (text.Length() == ShortString::capacity) break;
    text.Append(fill);
  }
  if (negative) text.Append('-');
  while (count > 0) text.Append(digits[--count]);
  return text;
}

ShortString IntToText(std::int32_t value, std::int16_t width) {
  return IntToBase(value, width, 10, ' ');
}
