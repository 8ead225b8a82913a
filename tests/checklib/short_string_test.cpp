/*
 * Checks ShortString's 255-byte limit, comparison and search, and the conversion of UTF-8 literals
 * to code page 866.
 */
#include "checklib/short_string.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShortString, KeepsTheFirst255BytesOnStoreAndOnJoin) {
  const std::string long300(300, 'x');
  EXPECT_EQ(ShortString(long300).Length(), 255u);
  const ShortString a(std::string(200, 'a'));
  // 200 + 100 bytes exceed the limit, so only 55 of the second part are kept; appending to the
  // full string then changes nothing.
  const ShortString joined = a + ShortString(std::string(100, 'b'));
  EXPECT_EQ(joined.View(), std::string(200, 'a') + std::string(55, 'b'));
  EXPECT_EQ((joined + 'c').Length(), 255u);
}

TEST(ShortString, EqualByLengthAndBytes) {
  EXPECT_TRUE(ShortString("YES") == ShortString("YES"));
  EXPECT_FALSE(ShortString("YES") == ShortString("yes"));
  EXPECT_FALSE(ShortString("YES") == ShortString("YES "));
  EXPECT_FALSE(ShortString(std::string_view("a\0", 2)) == ShortString("a"));
}

TEST(ShortString, PositionIsOneBasedAndZeroWhenAbsent) {
  EXPECT_EQ(Pos(ShortString("\\"), ShortString("C:\\JUDGE")), 3u);
  EXPECT_EQ(Pos(ShortString("bc"), ShortString("abcbc")), 2u);
  EXPECT_EQ(Pos(ShortString("x"), ShortString("abc")), 0u);
  // An empty pattern counts as absent, not as found at position 1.
  EXPECT_EQ(Pos(ShortString(""), ShortString("abc")), 0u);
}

TEST(Cp866, RussianTextBecomesItsCodePageBytesWhileCompiling) {
  constexpr ShortString text = Cp866("АЯапряЁё ok");
  // Forces the conversion to run at compile time: 11 characters become 11 bytes.
  static_assert(text.Length() == 11);
  EXPECT_EQ(text.View(), "\x80\x9F\xA0\xAF\xE0\xEF\xF0\xF1 ok");
  constexpr ShortString failure = Cp866("ОШИБКА");
  EXPECT_EQ(failure.View(), "\x8E\x98\x88\x81\x8A\x80");
}
