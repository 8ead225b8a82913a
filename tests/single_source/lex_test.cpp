// The lexer: literals and comments hide the names in them, and nothing after
// them.
#include "tools/single_source/lex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using single_source::Lex;

std::string Joined(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& t : tokens) text += (text.empty() ? "" : " ") + t;
  return text;
}

TEST(Lex, TokensOfLiteralsCommentsAndNumbers) {
  struct Case {
    std::string text;
    std::string tokens;
  };
  const Case cases[] = {
      // A raw string ends at its own delimiter, not at the first )".
      {R"t(R"x(a )" hidden)x" after)t", "\"\" after"},
      {R"t(u8R"(hidden)" LR"--(x)" y)--" after)t", "\"\" \"\" after"},
      {"R \"hidden\" after", "R \"\" after"},
      // Character literals, a quote of the other kind and escapes in them.
      {R"t('"' after)t", "\"\" after"},
      {R"t('\'' after)t", "\"\" after"},
      {R"t("a\"hidden" after)t", "\"\" after"},
      {R"t(L'x' u8"hidden" u'y' U"z" after)t", "\"\" \"\" \"\" \"\" after"},
      // Comments.
      {"/* hidden */ a // hidden\nb", "a b"},
      {"a /* hidden\n#define hidden */ b", "a b"},
      {"a //* hidden\nb", "a b"},
      // Numbers: separators, exponents and suffixes are one token.
      {"1'000'000 after", "0 after"},
      {"0x1.8p+3 1e-5 .5f 0b1010'1010ull after", "0 0 0 0 after"},
      // Punctuators.
      {"a::b->c", "a :: b - > c"},
      // Preprocessor lines, indented or continued, are no tokens.
      {"  #  include <hidden>\nafter", "after"},
      {"#define M \\\n  hidden\nafter", "after"},
      {"a # b", "a # b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Joined(Lex(c.text).tokens), c.tokens);
  }
}

TEST(Lex, MacrosDefinedAreKeptApart) {
  const auto lexed =
      Lex("#define PLAIN 1\n"
          "#define FUNCTION(x) (x)\n"
          "  # define INDENTED\n"
          "#undef PLAIN\n"
          "int a; // #define NOT_AT_LINE_START\n"
          "\"#define NOR_IN_A_STRING\"\n");
  EXPECT_EQ(Joined(lexed.macros), "PLAIN FUNCTION INDENTED");
  EXPECT_EQ(Joined(lexed.tokens), "int a ; \"\"");
}

}  // namespace
