// numfmt/int_to_text.h: a signed 32-bit integer as text in a field.
#pragma once

#include <cstdint>

#include "checklib/short_string.h"

// The digits of value in base 2 to 16, "-" in front when negative, then fill
// characters in front of the sign up to width characters. A positive width
// is also the greatest number of digits: higher digits are dropped. A width
// of 0 or below gives all digits and no fill. The base is not checked.
ShortString IntToBase(std::int32_t value, std::int16_t width, std::int16_t base, char fill);

// IntToBase in base 10 with spaces as the fill.
ShortString IntToText(std::int32_t value, std::int16_t width);
