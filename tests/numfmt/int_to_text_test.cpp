/*
 * Compares the text made from 32-bit integers with expected strings, row by row: IntToText in
 * decimal padded with blanks, IntToBase in a given base with a chosen fill. Each trace names the
 * row that failed.
 */
#include "numfmt/int_to_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(IntToText, WidthsSignsAndDroppedDigits) {
  struct Case {
    std::int32_t value;
    std::int16_t width;
    std::string text;
  };
  // A positive width too small for the digits drops the leading ones but keeps the minus: -45 at
  // width 1 is "-5". Text is cut after 255 characters, so 123 at width 257 keeps 254 blanks and
  // "1".
  const Case cases[] = {
      {0, 0, "0"},          {5, 0, "5"},           {123, 0, "123"},
      {123, 5, "  123"},    {123, 3, "123"},       {123, 2, "23"},
      {123, 1, "3"},        {-45, 0, "-45"},       {-45, 5, "  -45"},
      {-45, 3, "-45"},      {-45, 2, "-45"},       {-45, 1, "-5"},
      {0, 3, "  0"},        {0, -3, "0"},          {-45, -32768, "-45"},
      {2147483647, 0, "2147483647"},               {-2147483647, 0, "-2147483647"},
      {INT32_MIN, 0, "-2147483648"},               {65535, 0, "65535"},
      {5, 300, std::string(255, ' ')},             {123, 257, std::string(254, ' ') + "1"},
      {7, 255, std::string(254, ' ') + "7"},       {INT32_MIN, 32767, std::string(255, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " width " + std::to_string(c.width));
    EXPECT_EQ(IntToText(c.value, c.width).View(), c.text);
  }
}

TEST(IntToBase, BasesAndFill) {
  struct Case {
    std::int32_t value;
    std::int16_t width;
    std::int16_t base;
    char fill;
    std::string text;
  };
  // The fill goes before the minus, hence "00-45". 4096 is 1000 in base 16, so width 2 leaves
  // "00".
  const Case cases[] = {
      {255, 0, 16, ' ', "FF"},   {255, 4, 16, '0', "00FF"},
      {4096, 2, 16, '0', "00"},  {5, 0, 2, ' ', "101"},
      {-45, 5, 10, '0', "00-45"}, {-1, 0, 16, ' ', "-1"},
      {INT32_MIN, 0, 2, ' ', "-1" + std::string(31, '0')},
      {INT32_MAX, 0, 16, ' ', "7FFFFFFF"}, {35, 0, 3, '*', "1022"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IntToBase(c.value, c.width, c.base, c.fill).View(), c.text);
  }
}
