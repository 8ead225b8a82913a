// tests/support/reference.h: a second, plainly written account of what the
// checker must decide, for the tests and the fuzz targets to hold the real
// one against. It works on whole strings with wide arithmetic and shares no
// code with the reader or the judge.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reference {

// The first 255 bytes, as every text of the checker keeps.
std::string Cut(std::string text);

// The value of a token of the integer syntax, or none when the token does
// not follow it.
std::optional<std::int32_t> IntegerValue(std::string_view token);

// The code page 866 messages a run can end with.
std::string UnexpectedEnd();
std::string TooLong();
std::string TooBig();
std::string NotAnInteger(std::string_view token);
std::string ReadError();
std::string ExtraOutput();
std::string MissingFile(std::string_view name);
std::string OpenError(std::string_view name);
std::string NoResultFile(std::string_view name);

// The data of one file as its reader delivers it: the bytes before the first
// byte 26, split by TAB, LF, CR and space.
class Text {
 public:
  explicit Text(std::string_view bytes);
  // Passes over blanks; then whether nothing is left.
  bool SeekEnd();
  // The first line, and the data moves past its line end; none when it is
  // longer than 255 bytes.
  std::optional<std::string> FirstLine();
  // The next integer; none, with the message in error, when there is none,
  // when it is malformed or, for sixteen bits, out of range.
  std::optional<std::int32_t> Integer(bool sixteenBits, std::string& error);

 private:
  std::string data;
  std::size_t at = 0;
};

// The sides of each component of the graph on vertices 1..n, found breadth
// first, components in the order of their lowest vertex; conflict when an
// edge joins two vertices of one side. An end above n is never looked at.
struct Colouring {
  bool conflict = false;
  std::vector<std::set<int>> side0, side1;
};
Colouring Colour(int n, const std::vector<std::pair<int, int>>& edges);

// How a run must end: the verdict (0, 1, 2 or 5), the comment in code page
// 866 and, for a presentation error, whether it is the one for output left
// after an accepted answer.
struct Ending {
  int verdict = 0;
  std::string comment;
  bool extraOutput = false;
};

// The verdict for a run on the files "in", "out" and "ans"; a file that is
// none is missing. The answer file is never read, so it is not asked for.
Ending Judge(const std::optional<std::string>& input, const std::optional<std::string>& output);

}  // namespace reference
