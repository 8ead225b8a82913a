// Input validator: reads one test input on standard input and exits with 42
// when it is well formed, with 43 and a message on standard error when not.
//
// Well formed means, with every line ended by LF (no CR anywhere):
//   - the first line holds the vertex count n, 0 <= n <= 100;
//   - then at most 10000 lines of two vertex numbers a and b, 1 <= a, b <= n,
//     split by one space;
//   - numbers are decimal digits without a sign and without leading zeros;
//   - nothing else: no empty line, no other blank, and the last line ends
//     with its line end.
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr int maxVertices = 100;
constexpr int maxEdges = 10000;

[[noreturn]] void Reject(const std::string& message, int line) {
  std::cerr << "line " << line << ": " << message << "\n";
  std::exit(43);
}

class Input {
 public:
  explicit Input(std::string bytes) : text(std::move(bytes)) {}

  bool AtEnd() const { return at == text.size(); }
  int Line() const { return line; }

  // A number from low to high.
  int ReadNumber(int low, int high, const char* what) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 4) ++at;
    if (at == start) Reject(std::string("expected ") + what + ", found " + Shown(), line);
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      Reject(std::string(what) + " has too many digits", line);
    }
    if (text[start] == '0' && at - start > 1)
      Reject(std::string(what) + " has a leading zero", line);
    const int value = std::stoi(text.substr(start, at - start));
    if (value < low || value > high) {
      Reject(std::string(what) + " " + std::to_string(value) + " is not in " + std::to_string(low) +
                 ".." + std::to_string(high),
             line);
    }
    return value;
  }

  void ReadSpace() {
    if (at >= text.size() || text[at] != ' ') Reject("expected one space, found " + Shown(), line);
    ++at;
  }

  // The line end: LF alone.
  void ReadLineEnd() {
    if (at >= text.size() || text[at] != '\n') {
      Reject("expected the end of the line (LF), found " + Shown(), line);
    }
    ++at;
    ++line;
  }

 private:
  std::string Shown() const {
    if (at >= text.size()) return "the end of the file";
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == '\n') return "a line end";
    if (c == '\r') return "a carriage return";
    if (c == ' ') return "a space";
    if (c >= 33 && c < 127) return std::string("'") + text[at] + "'";
    return "byte " + std::to_string(c);
  }

  std::string text;
  std::size_t at = 0;
  int line = 1;
};

}  // namespace

int main() {
  std::string bytes((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  if (bytes.empty()) Reject("the file is empty", 1);
  Input input(std::move(bytes));
  const int vertexCount = input.ReadNumber(0, maxVertices, "the vertex count");
  input.ReadLineEnd();
  int edgeCount = 0;
  while (!input.AtEnd()) {
    if (++edgeCount > maxEdges) Reject("more than 10000 edges", input.Line());
    if (vertexCount == 0) Reject("an edge in a graph without vertices", input.Line());
    input.ReadNumber(1, vertexCount, "an edge's first end");
    input.ReadSpace();
    input.ReadNumber(1, vertexCount, "an edge's second end");
    input.ReadLineEnd();
  }
  return 42;
}
