// tests/support/reference.cpp
#include "tests/support/reference.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <vector>

#include "tests/support/cp866_text.h"

namespace reference {
namespace {

// Recomputes the verdict on an answer to a graph two-colouring problem from the input and output
// strings alone. Judge wraps each string in a Text, whose position moves forward through
// FirstLine, SeekEnd and Integer, so the order of these calls decides what is read. The input's
// edges go to Colour, which splits each connected component into two sides or reports a conflict,
// and the output is then held against those sides. Faults in the input end in verdict 5, those in
// the output in 1 or 2.
bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

int Digit(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
  // 'A' gives 10, which is not below 10, so a letter is refused in base 10 and accepted in base
  // 16.
  return d < base ? d : -1;
}

// The conversion is slow and the texts are few: each is made once.
const std::string& Text866(const std::string& utf8) {
  static std::map<std::string, std::string> made;
  auto found = made.find(utf8);
  // References into a std::map survive later insertions, so the one returned here stays valid as
  // more texts are converted.
  if (found == made.end()) found = made.emplace(utf8, Cp866Bytes(utf8)).first;
  return found->second;
}

// The suffix goes on before the cut, so a message already near 255 bytes loses part or all of it.
Ending Fail(const std::string& message) { return {5, Cut(message + " (in)"), false}; }

}  // namespace

// Ends must be at least 1, since they index the lists directly; Judge checks this before the call.
// With n = 0 there are no components and no conflict.
Colouring Colour(int n, const std::vector<std::pair<int, int>>& edges) {
  std::vector<std::vector<int>> next(static_cast<std::size_t>(n) + 1);
  for (const auto& [a, b] : edges) {
    // An end above the vertex count is never looked at.
    if (a > n || b > n) continue;
    next[static_cast<std::size_t>(a)].push_back(b);
    next[static_cast<std::size_t>(b)].push_back(a);
  }
  Colouring result;
  std::vector<int> colour(static_cast<std::size_t>(n) + 1, -1);
  for (int start = 1; start <= n; ++start) {
    if (colour[static_cast<std::size_t>(start)] >= 0) continue;
    // Both lists grow together, so one index names the same component in each. An isolated vertex
    // leaves its side1 empty.
    result.side0.emplace_back();
    result.side1.emplace_back();
    std::queue<int> queue;
    colour[static_cast<std::size_t>(start)] = 0;
    queue.push(start);
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop();
      const int c = colour[static_cast<std::size_t>(v)];
      (c == 0 ? result.side0 : result.side1).back().insert(v);
      // The edge back to the vertex that v was reached from meets the other colour and passes. A
      // loop meets v's own colour and is a conflict, as is an odd cycle: with 1-2, 2-3 and 1-3,
      // vertices 2 and 3 both get colour 1.
      for (const int u : next[static_cast<std::size_t>(v)]) {
        int& cu = colour[static_cast<std::size_t>(u)];
        if (cu < 0) {
          cu = 1 - c;
          queue.push(u);
        } else if (cu == c) {
          result.conflict = true;
        }
      }
    }
  }
  return result;
}

std::string Cut(std::string text) {
  if (text.size() > 255) text.resize(255);
  return text;
}

std::optional<std::int32_t> IntegerValue(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  const bool hexadecimal = !token.empty() && token.front() == '$';
  if (hexadecimal) token.remove_prefix(1);
  const int base = hexadecimal ? 16 : 10;
  // Refuses the empty token and the bare prefixes "+", "-", "$" and "-$".
  if (token.empty()) return std::nullopt;
  for (const char c : token) {
    if (Digit(c, base) < 0) return std::nullopt;
  }
  while (token.size() > 1 && token.front() == '0') token.remove_prefix(1);
  // 2^32 has ten decimal and nine hexadecimal digits; anything longer is
  // out of range before arithmetic begins.
  if (token.size() > (hexadecimal ? 8u : 10u)) return std::nullopt;
  // Ten decimal digits stay below 10^10 and eight hexadecimal ones below 2^32, so 64 bits hold the
  // magnitude and its negation.
  std::int64_t magnitude = 0;
  for (const char c : token) magnitude = magnitude * base + Digit(c, base);
  std::int64_t value = negative ? -magnitude : magnitude;
  if (hexadecimal) {
    // A 32-bit pattern read as two's complement, the sign taken modulo 2^32.
    const std::int64_t modulus = std::int64_t{1} << 32;
    // The remainder keeps the sign of the value, so the modulus is added to reach 0..2^32-1. For
    // "-$1", -1 becomes 4294967295, and the next line turns that back into -1.
    value = ((value % modulus) + modulus) % modulus;
    if (value >= modulus / 2) value -= modulus;
  }
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string UnexpectedEnd() {
  static const std::string text = Text866("Неожиданный конец файла, ожидалось целое число");
  return text;
}
std::string TooLong() {
  static const std::string text = Text866("Слишком длинная строка во входном файле");
  return text;
}
std::string TooBig() {
  static const std::string text = Text866("Слишком большое число (ожидалось Integer)");
  return text;
}
std::string NotAnInteger(std::string_view token) {
  return Cut(Text866("Вместо \"") + std::string(token) + Text866("\" ожидалось целое число"));
}
std::string ReadError() {
  static const std::string text = Text866("Ошибка чтения файла");
  return text;
}
std::string ExtraOutput() {
  static const std::string text = Text866("Лишняя информация в выходном файле");
  return text;
}
std::string MissingFile(std::string_view name) {
  return Cut(Text866("Отсутствует файл ") + std::string(name));
}

std::string OpenError(std::string_view name) {
  return Cut(Text866("Ошибка открытия файла ") + std::string(name));
}
std::string NoResultFile(std::string_view name) {
  return Cut(Text866("Невозможно создать файл с результатом проверки ") + std::string(name));
}

Text::Text(std::string_view bytes) : data(bytes.substr(0, bytes.find('\x1A'))) {}

bool Text::SeekEnd() {
  while (at < data.size() && IsBlank(data[at])) ++at;
  return at == data.size();
}

std::optional<std::string> Text::FirstLine() {
  const std::size_t end = std::min(data.find_first_of("\r\n", at), data.size());
  // Exactly 255 bytes still pass. On a longer line the position stays where it was; empty data
  // gives an empty line, not none.
  if (end - at > 255) return std::nullopt;
  const std::string line(data.substr(at, end - at));
  at = end;
  if (data.substr(at, 2) == "\r\n") {
    at += 2;
  } else if (at < data.size()) {
    ++at;
  }
  return line;
}

std::optional<std::int32_t> Text::Integer(bool sixteenBits, std::string& error) {
  if (SeekEnd()) {
    error = UnexpectedEnd();
    return std::nullopt;
  }
  std::size_t end = at;
  while (end < data.size() && !IsBlank(data[end])) ++end;
  const std::string token = data.substr(at, end - at);
  // The position moves before the token is judged, so a refused token is consumed as well.
  at = end;
  if (token.size() > 255) {
    error = TooLong();
    return std::nullopt;
  }
  const std::optional<std::int32_t> value = IntegerValue(token);
  if (!value) {
    error = NotAnInteger(token);
    return std::nullopt;
  }
  // The syntax and the 32-bit range come first, so 40000 gives TooBig but 3000000000 gives
  // NotAnInteger. "$FFFF" is 65535 and too big, while "$FFFFFFFF" is -1 and passes.
  if (sixteenBits && (*value < -32768 || *value > 32767)) {
    error = TooBig();
    return std::nullopt;
  }
  return value;
}

Ending Judge(const std::optional<std::string>& input, const std::optional<std::string>& output) {
  // A missing output or an overlong first line is decided before the input is read, so it gives 2
  // even when the input is malformed.
  if (!output) return {2, MissingFile("out"), false};
  Text out(*output);
  const std::optional<std::string> line = out.FirstLine();
  if (!line) return {2, TooLong(), false};

  // The test input is loaded whole before anything else is judged.
  Text in(input.value_or(""));
  std::string error;
  // A missing input has become empty data, so it ends with UnexpectedEnd and verdict 5, as an
  // empty one does.
  const std::optional<std::int32_t> n = in.Integer(true, error);
  if (!n) return Fail(error);
  if (*n < 0 || *n > 100) {
    return Fail(Text866("Число вершин ") + std::to_string(*n) + Text866(" вне диапазона 0..100"));
  }
  std::vector<std::pair<int, int>> edges;
  while (!in.SeekEnd()) {
    int ends[2];
    // An odd number of ends runs out on the second one and fails. The limit is 100, not n, because
    // Colour skips edges that reach above n.
    for (int& end : ends) {
      const std::optional<std::int32_t> v = in.Integer(true, error);
      if (!v) return Fail(error);
      if (*v < 1 || *v > 100) {
        return Fail(Text866("Номер вершины ") + std::to_string(*v) +
                    Text866(" вне диапазона 1..100"));
      }
      end = *v;
    }
    edges.emplace_back(ends[0], ends[1]);
  }
  const Colouring colouring = Colour(*n, edges);

  // Judges whatever follows the current position, so it may be called only once the whole answer
  // has been read.
  const auto accepted = [&out]() -> Ending {
    if (out.SeekEnd()) return {0, "", false};
    return {2, ExtraOutput(), true};
  };
  const auto lineInsteadOf = [&line](const char* word) {
    return Ending{1, Cut("\"" + *line + Text866("\" вместо \"") + word + "\""), false};
  };
  // The comparison is exact: "yes", or "YES" with a trailing space, is a wrong answer.
  if (colouring.conflict) return *line == "YES" ? accepted() : lineInsteadOf("YES");
  if (*line != "NO") return lineInsteadOf("NO");

  // Each component counts with its larger side. For n = 4 and edges 1-2 and 2-3 the sides are
  // {1,3}/{2} and {4}/{}, so 2 + 1 = 3 is expected.
  std::size_t expected = 0;
  for (std::size_t c = 0; c < colouring.side0.size(); ++c) {
    expected += std::max(colouring.side0[c].size(), colouring.side1[c].size());
  }
  const std::optional<std::int32_t> count = out.Integer(true, error);
  if (!count) return {2, error, false};
  if (*count != static_cast<std::int32_t>(expected)) {
    return {1,
            Text866("Неверное количество вершин ") + std::to_string(*count) + Text866(" вместо ") +
                std::to_string(expected),
            false};
  }
  std::set<int> listed;
  for (std::int32_t i = 0; i < *count; ++i) {
    const std::optional<std::int32_t> v = out.Integer(true, error);
    if (!v) return {2, error, false};
    if (!listed.insert(*v).second) {
      return {1, Text866("Вершина ") + std::to_string(*v) + Text866(" указана в ответе дважды"),
              false};
    }
  }
  // The numbers are distinct and their count equals the sum of the larger sides. If they touch one
  // side per component and none lies outside the graph, each component must therefore be listed
  // with a full side of the larger size, so sizes need no check of their own.
  for (std::size_t c = 0; c < colouring.side0.size(); ++c) {
    const auto takes = [&listed](const std::set<int>& side) {
      return std::any_of(side.begin(), side.end(),
                         [&listed](int v) { return listed.count(v) > 0; });
    };
    if (takes(colouring.side0[c]) && takes(colouring.side1[c])) {
      return {1, Text866("В ответе есть вершины из пересечения долей"), false};
    }
    // Removing the component's vertices leaves only numbers outside 1..n, such as 0 or n + 1,
    // after the loop.
    for (const int v : colouring.side0[c]) listed.erase(v);
    for (const int v : colouring.side1[c]) listed.erase(v);
  }
  if (!listed.empty()) return {1, Text866("В ответе есть вершины не принадлежащие графу"), false};
  return accepted();
}

}  // namespace reference
