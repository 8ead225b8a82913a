// tools/single_source/guard.cpp: the lines of a file, platform guards and
// their conditions.
#include "tools/single_source/guard.h"

#include <cctype>
#include <sstream>

#include "tools/single_source/lex.h"
#include "tools/single_source/manifest.h"

namespace single_source {

// Decides whether a translation unit belongs to one platform and evaluates the condition that says
// which. Lines splits the text, GuardOf uses Directive to find a single #if around the body, and
// the condition it returns is what Condition reads. The constructor cuts that text into tokens and
// parses it once; Holds parses the tokens again for each set of defined names. Both parses share
// the cursor `at`, so each starts by setting it to 0.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// For "#  if A  // x" returns "if" and sets rest to "A"; rest is left untouched when the line is
// no directive.
std::string Directive(const std::string& line, std::string* rest) {
  const std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  const std::size_t word = line.find_first_not_of(" \t", at + 1);
  if (word == std::string::npos) return "";
  std::size_t end = word;
  while (end < line.size() && IsIdentifierChar(line[end])) ++end;
  if (rest != nullptr) {
    *rest = line.substr(end);
    const std::size_t comment = rest->find("//");
    if (comment != std::string::npos) rest->erase(comment);
    const std::size_t first = rest->find_first_not_of(" \t");
    const std::size_t last = rest->find_last_not_of(" \t");
    *rest = first == std::string::npos ? "" : rest->substr(first, last - first + 1);
  }
  return line.substr(word, end - word);
}

std::optional<Guard> GuardOf(const std::vector<std::string>& lines) {
  std::size_t k = 0;
  for (; k < lines.size(); ++k) {
    const std::size_t at = lines[k].find_first_not_of(" \t");
    if (at == std::string::npos || lines[k].compare(at, 2, "//") == 0) continue;
    if (Directive(lines[k]) != "include") break;
  }
  Guard guard;
  if (k == lines.size() || Directive(lines[k], &guard.condition) != "if") return std::nullopt;
  guard.line = k;
  std::size_t last = lines.size();
  while (last > k && lines[last - 1].find_first_not_of(" \t") == std::string::npos) --last;
  int depth = 0;
  for (std::size_t i = k; i < last; ++i) {
    const std::string directive = Directive(lines[i]);
    if (directive == "if" || directive == "ifdef" || directive == "ifndef") ++depth;
    // Depth returns to 0 at the #endif of the opening #if. Unless that is the last line that is
    // not blank, something follows the block and the unit counts as unguarded.
    if (directive == "endif" && --depth == 0) {
      return i + 1 == last ? std::optional<Guard>(guard) : std::nullopt;
    }
  }
  return std::nullopt;
}

Condition::Condition(const std::string& text, const std::string& file) : where(file) {
  for (std::size_t i = 0; i < text.size();) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      ++i;
    } else if (IsIdentifierChar(text[i])) {
      std::size_t end = i;
      while (end < text.size() && IsIdentifierChar(text[end])) ++end;
      tokens.push_back(text.substr(i, end - i));
      i = end;
    } else if (text.compare(i, 2, "&&") == 0 || text.compare(i, 2, "||") == 0) {
      tokens.push_back(text.substr(i, 2));
      i += 2;
    } else if (text[i] == '!' || text[i] == '(' || text[i] == ')') {
      tokens.push_back(std::string(1, text[i++]));
    } else {
      Fail(where + ": cannot read the guard's condition " + text);
    }
  }
  for (const std::string& t : tokens) {
    if (IsIdentifierStart(t[0]) && t != "defined") names.insert(t);
  }
  std::set<std::string> none;
  at = 0;
  // A trial parse with nothing defined: the parser visits the same tokens whatever the values, so
  // a malformed condition is refused here and not in Holds. "A B" stops after A, with `at` at 1 of
  // 2 tokens.
  Or(none);
  if (at != tokens.size()) Fail(where + ": cannot read the guard's condition " + text);
}

bool Condition::Holds(const std::set<std::string>& defined) {
  at = 0;
  return Or(defined);
}

const std::string& Condition::Next() {
  // Past the last token the empty string matches no operator or operand, so "A &&" ends in Unary's
  // refusal.
  static const std::string end;
  return at < tokens.size() ? tokens[at] : end;
}

void Condition::Expect(const std::string& t) {
  if (Next() != t) Fail(where + ": cannot read the guard's condition");
  ++at;
}

bool Condition::Or(const std::set<std::string>& defined) {
  bool value = And(defined);
  while (Next() == "||") {
    ++at;
    // And is called first so that its tokens are consumed even when value is already true; with
    // value on the left, || would skip the call and leave `at` in the middle. And orders its &&
    // the same way.
    value = And(defined) || value;
  }
  return value;
}

bool Condition::And(const std::set<std::string>& defined) {
  bool value = Unary(defined);
  while (Next() == "&&") {
    ++at;
    value = Unary(defined) && value;
  }
  return value;
}

bool Condition::Unary(const std::set<std::string>& defined) {
  const std::string t = Next();
  if (t == "!") {
    ++at;
    return !Unary(defined);
  }
  if (t == "(") {
    ++at;
    const bool value = Or(defined);
    Expect(")");
    return value;
  }
  if (t == "defined") {
    ++at;
    const bool parenthesized = Next() == "(";
    if (parenthesized) ++at;
    const std::string name = Next();
    // No token holds a blank, so this Expect cannot match and refuses the condition.
    if (!IsIdentifierStart(name.empty() ? '0' : name[0])) Expect("a name");
    ++at;
    if (parenthesized) Expect(")");
    return defined.count(name) != 0;
  }
  if (t == "0" || t == "1") {
    ++at;
    return t == "1";
  }
  if (!t.empty() && IsIdentifierStart(t[0])) {
    ++at;
    return defined.count(t) != 0;
  }
  Expect("an operand");
  return false;
}

}  // namespace single_source
