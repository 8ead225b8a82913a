// tools/single_source/lex.cpp: the C++ tokens of a file.
#include "tools/single_source/lex.h"

#include <cctype>
#include <cstring>
#include <sstream>

namespace single_source {

// Cuts C++ text into a flat list of tokens, with no preprocessing and no grammar. Lex walks the
// text once with the index i, and each branch consumes one piece and moves i on. The order of the
// branches matters: comments must be tried before punctuators, and raw strings before plain words.
// The two identifier tests also serve the guard code.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Lexed Lex(const std::string& text) {
  Lexed lexed;
  const std::size_t n = text.size();
  std::size_t i = 0;
  // Stays true until a token is met on the line; blanks and comments leave it alone, so an
  // indented # still opens a directive, while one after a token is a punctuator.
  bool lineStart = true;
  // The end of a quoted literal opening at text[open].
  auto quoted = [&](std::size_t open) {
    // A backslash takes the next character with it, so an escaped quote does not close the
    // literal. The result may lie past n, which ends the main loop.
    const char quote = text[open];
    std::size_t end = open + 1;
    while (end < n && text[end] != quote && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
    return end + 1;
  };
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) i = n;
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '#' && lineStart) {
      // A backslash takes the line break after it along, so a continued macro body is dropped too.
      // The scan stops at the final newline, whose own branch sets lineStart again.
      std::size_t end = i;
      while (end < n && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      std::istringstream line(text.substr(i + 1, end - i - 1));
      std::string word, name;
      line >> word;
      if (word == "define" && line >> name) {
        // Cuts off a parameter list: F(x) is kept as F.
        std::size_t k = 0;
        while (k < name.size() && IsIdentifierChar(name[k])) ++k;
        lexed.macros.push_back(name.substr(0, k));
      }
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      // A number, its digit separators and suffixes included.
      std::size_t end = i + 1;
      // 1'000 and 1e+5 are each one token: without these cases the quote would open a character
      // literal and the sign would end the number.
      while (end < n) {
        const char d = text[end];
        if ((d == '+' || d == '-') && std::strchr("eEpP", text[end - 1]) != nullptr) {
          ++end;
        } else if (d == '\'' && end + 1 < n && IsIdentifierChar(text[end + 1])) {
          end += 2;
        } else if (IsIdentifierChar(d) || d == '.') {
          ++end;
        } else {
          break;
        }
      }
      lexed.tokens.push_back("0");
      lineStart = false;
      i = end;
    } else if (IsIdentifierStart(c)) {
      std::size_t end = i;
      while (end < n && IsIdentifierChar(text[end])) ++end;
      const std::string word = text.substr(i, end - i);
      const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L";
      const bool rawPrefix =
          word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
      if (rawPrefix && end < n && text[end] == '"') {
        const std::size_t open = text.find('(', end);
        // Escapes mean nothing in a raw string, so its delimiter finds the end: for R"x(a)"b)x"
        // close is )x" and the )" inside is passed over.
        const std::string close = ")" + text.substr(end + 1, open - end - 1) + "\"";
        const std::size_t at = open == std::string::npos ? open : text.find(close, open);
        lexed.tokens.push_back("\"\"");
        i = at == std::string::npos ? n : at + close.size();
      } else if (prefix && end < n && (text[end] == '"' || text[end] == '\'')) {
        lexed.tokens.push_back("\"\"");
        i = quoted(end);
      } else {
        lexed.tokens.push_back(word);
        i = end;
      }
      lineStart = false;
    } else if (c == '"' || c == '\'') {
      lexed.tokens.push_back("\"\"");
      i = quoted(i);
      lineStart = false;
    } else if (text.compare(i, 2, "::") == 0) {
      lexed.tokens.push_back("::");
      i += 2;
      lineStart = false;
    } else {
      lexed.tokens.push_back(std::string(1, c));
      ++i;
      lineStart = false;
    }
  }
  return lexed;
}

}  // namespace single_source
