// tools/single_source/lex.h: the C++ tokens of a file, as the clash check
// (tools/single_source/clashes.h) reads them.
#pragma once

#include <string>
#include <vector>

namespace single_source {

// The tokens of a file: identifiers, numbers (each the one token "0"),
// literals (each the one token "\"\"", its text dropped: raw strings, encoding
// prefixes and character literals included) and punctuators ("::" one token,
// every other one character). Comments and preprocessor lines are dropped;
// the names that #define lines define are kept apart.
struct Lexed {
  std::vector<std::string> tokens;
  std::vector<std::string> macros;
};

Lexed Lex(const std::string& text);

bool IsIdentifierStart(char c);
bool IsIdentifierChar(char c);

}  // namespace single_source
