// tools/single_source/guard.h: the lines of a file, the units that belong to
// one platform, and the conditions of their guards.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace single_source {

std::vector<std::string> Lines(const std::string& text);

// The directive of a line ("if", "include", "endif"), and after it the rest
// without a trailing // comment and the blanks around; "" for a line that is
// no directive.
std::string Directive(const std::string& line, std::string* rest = nullptr);

// A unit that belongs to one platform: its body, from the line `line` on,
// is one #if with this condition, closed by the file's last line. Before it
// come only comments and includes.
struct Guard {
  std::string condition;
  std::size_t line = 0;
};

// The guard of a unit, if it has one.
std::optional<Guard> GuardOf(const std::vector<std::string>& lines);

// The value of a guard's condition when exactly the names in `defined` are
// defined as 1 and no other: defined(NAME), NAME, 0, 1, !, &&, || and
// parentheses. Anything else is refused, naming `file`.
class Condition {
 public:
  Condition(const std::string& text, const std::string& file);

  bool Holds(const std::set<std::string>& defined);

  // The names the condition asks about.
  std::set<std::string> names;

 private:
  const std::string& Next();
  void Expect(const std::string& t);
  bool Or(const std::set<std::string>& defined);
  bool And(const std::set<std::string>& defined);
  bool Unary(const std::set<std::string>& defined);

  std::string where;
  std::vector<std::string> tokens;
  std::size_t at = 0;
};

}  // namespace single_source
