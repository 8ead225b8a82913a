// explain/analysis.cpp
#include "explain/analysis.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>

#include "checklib/file_reader.h"
#include "host/files.h"

namespace explain {
namespace {

constexpr std::size_t tokenLimit = 255;

// The end mark -1 is not a blank, so a loop that runs up to a blank must test for the end of the
// data itself.
bool IsBlank(int c) { return c == 9 || c == 10 || c == 13 || c == 32; }

// A file read as the checker's reader sees it: its data ends at the end of
// the file, at a byte 26 or at a read that fails. Memory stays the buffer's,
// whatever the file's size. A place is counted from the lines passed and
// where the current one starts, so that bytes are not counted one by one.
class Scanner {
 public:
  // An open that the system fails for want of its resources (or for an
  // input/output error) is a failed read, never a missing file.
  explicit Scanner(const std::filesystem::path& path) {
    const host::Opening opening = host::OpenForReading(path.string().c_str());
    file = opening.file;
    failed = opening.resourceFault;
    if (file != host::noFile) Refill();
  }
  ~Scanner() {
    if (file != host::noFile) host::CloseReading(file);
  }
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  bool Opened() const { return file != host::noFile; }
  // Whether the data ends here at a byte 26, with more of the file after it
  // or not.
  bool AtByte26() const { return position < length && buffer[position] == 26; }
  bool Failed() const { return failed; }
  // The next byte, or -1 at the end of the data.
  int Peek() const {
    if (position >= length) return -1;
    const auto c = static_cast<unsigned char>(buffer[position]);
    return c == 26 ? -1 : c;
  }
  void Next() {
    if (buffer[position] == '\n') NewLine(position);
    if (++position == length) Refill();
  }
  Place At() const {
    return Place{line, start + static_cast<std::int64_t>(position) - lineStart + 1};
  }

  void SkipBlanks() {
    while (position < length) {
      const char* p = buffer.data() + position;
      const char* const end = buffer.data() + length;
      while (p != end && IsBlank(static_cast<unsigned char>(*p))) {
        if (*p == '\n') NewLine(static_cast<std::size_t>(p - buffer.data()));
        ++p;
      }
      position = static_cast<std::size_t>(p - buffer.data());
      if (position < length) return;
      Refill();
    }
  }

  // The common edge line, straight from the buffer: blanks, two numbers of
  // one to three digits from 1 to 100, each followed by a blank. True with
  // the ends and the line of the first; false, with nothing read, for
  // anything else, which the general way reads.
  bool EdgeEnds(int& a, int& b, std::int64_t& lineOfA) {
    if (length - position < 16) return false;
    const char* p = buffer.data() + position;
    const char* const last = buffer.data() + length - 8;
    std::int64_t lines = 0;
    const char* lineFeed = nullptr;
    const auto blanks = [&] {
      while (IsBlank(static_cast<unsigned char>(*p))) {
        if (*p == '\n') {
          ++lines;
          lineFeed = p;
        }
        if (++p == last) return false;
      }
      return true;
    };
    const auto number = [&p](int& value) {
      auto digit = static_cast<unsigned>(*p - '0');
      if (digit > 9) return false;
      unsigned v = digit;
      for (int k = 1; k < 3; ++k) {
        digit = static_cast<unsigned>(p[k] - '0');
        if (digit > 9) {
          p += k;
          value = static_cast<int>(v);
          return v >= 1 && v <= maxVertices && IsBlank(static_cast<unsigned char>(*p));
        }
        v = v * 10 + digit;
      }
      p += 3;
      value = static_cast<int>(v);
      return v >= 1 && v <= maxVertices && IsBlank(static_cast<unsigned char>(*p));
    };
    if (!blanks()) return false;
    const std::int64_t linesBeforeA = lines;
    if (!number(a) || !blanks() || !number(b)) return false;
    lineOfA = line + linesBeforeA;
    if (lineFeed != nullptr) {
      line += lines;
      lineStart = start + (lineFeed - buffer.data()) + 1;
    }
    position = static_cast<std::size_t>(p - buffer.data());
    return true;
  }

  // The next integer as the reader's ReadInt16 takes it, or the fault.
  TokenFault ReadInt(std::int32_t& value, std::string& token, Place& at) {
    SkipBlanks();
    at = At();
    token.clear();
    // The common token, up to four digits and a blank, straight from the
    // buffer.
    if (length - position > 4) {
      const char* p = buffer.data() + position;
      std::int32_t number = 0;
      std::size_t digits = 0;
      while (digits < 4 && p[digits] >= '0' && p[digits] <= '9') {
        number = number * 10 + (p[digits] - '0');
        ++digits;
      }
      if (digits > 0 && IsBlank(static_cast<unsigned char>(p[digits]))) {
        position += digits;
        value = number;
        return TokenFault::none;
      }
    }
    if (Peek() < 0) return failed ? TokenFault::readError : TokenFault::end;
    while (Peek() >= 0 && !IsBlank(Peek())) {
      if (token.size() == tokenLimit) return TokenFault::tooLong;
      token.push_back(static_cast<char>(Peek()));
      Next();
    }
    if (failed) return TokenFault::readError;
    if (!ParseInteger(std::string_view(token), value)) return TokenFault::notNumber;
    if (value < -32768 || value > 32767) return TokenFault::tooBig;
    return TokenFault::none;
  }

 private:
  // The LF at this place in the buffer was passed.
  void NewLine(std::size_t at) {
    ++line;
    lineStart = start + static_cast<std::int64_t>(at) + 1;
  }
  void Refill() {
    start += static_cast<std::int64_t>(length);
    position = 0;
    length = 0;
    if (file == host::noFile || failed) return;
    const std::ptrdiff_t count = host::ReadSome(file, buffer.data(), buffer.size());
    if (count < 0) {
      failed = true;
      return;
    }
    length = static_cast<std::size_t>(count);
  }

  host::FileHandle file = host::noFile;
  std::array<char, 1 << 16> buffer{};
  std::size_t position = 0;
  std::size_t length = 0;
  bool failed = false;
  // The file's offset of the buffer's first byte and of the current line.
  std::int64_t start = 0;
  std::int64_t line = 1;
  std::int64_t lineStart = 0;
};

// Breadth first from s over the component: distances and parents.
void Distances(const GraphFacts& graph, int s, std::vector<int>& distance,
               std::vector<int>& parent) {
  // A distance of -1 marks a vertex not reached. Vertices count from 1, so entry 0 is unused, and
  // parent 0 means no parent.
  distance.assign(static_cast<std::size_t>(graph.vertexCount) + 1, -1);
  parent.assign(static_cast<std::size_t>(graph.vertexCount) + 1, 0);
  std::deque<int> queue{s};
  distance[static_cast<std::size_t>(s)] = 0;
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    for (const int u : graph.neighbours[static_cast<std::size_t>(v)]) {
      if (distance[static_cast<std::size_t>(u)] >= 0) continue;
      distance[static_cast<std::size_t>(u)] = distance[static_cast<std::size_t>(v)] + 1;
      parent[static_cast<std::size_t>(u)] = v;
      queue.push_back(u);
    }
  }
}

// The path from s to v along the parents, s first.
std::vector<int> PathFrom(int s, int v, const std::vector<int>& parent) {
  std::vector<int> path;
  // The vertex v must have been reached from s: the parents of an unreached one do not lead back
  // to s, and the loop would not end.
  for (int at = v; at != s; at = parent[static_cast<std::size_t>(at)]) path.push_back(at);
  path.push_back(s);
  std::reverse(path.begin(), path.end());
  return path;
}

// The shortest odd closed walk through s, found from an edge joining two
// vertices at the same distance; empty when there is none. The shortest
// over every s is a cycle, and it passes through its s.
std::vector<int> OddCycleThrough(const GraphFacts& graph, int s) {
  std::vector<int> distance;
  std::vector<int> parent;
  Distances(graph, s, distance, parent);
  int bestDistance = std::numeric_limits<int>::max();
  int bestU = 0;
  int bestW = 0;
  for (int u = 1; u <= graph.vertexCount; ++u) {
    const int d = distance[static_cast<std::size_t>(u)];
    // Equal distances are passed over, so the first edge found at the smallest distance stays. An
    // edge at distance d closes a walk of 2d + 1 edges, so the smallest d gives the shortest walk.
    if (d < 0 || d >= bestDistance) continue;
    for (const int w : graph.neighbours[static_cast<std::size_t>(u)]) {
      if (w > u && distance[static_cast<std::size_t>(w)] == d) {
        bestDistance = d;
        bestU = u;
        bestW = w;
        break;
      }
    }
  }
  if (bestU == 0) return {};
  std::vector<int> cycle = PathFrom(s, bestU, parent);
  std::vector<int> back = PathFrom(s, bestW, parent);
  // The way back is added in reverse and without s, which already opens the cycle. In a triangle
  // 1, 2, 3 seen from 1, the edge 2-3 joins two vertices at distance 1: the paths are 1 2 and 1 3,
  // and the result is 1 2 3.
  for (std::size_t i = back.size() - 1; i >= 1; --i) cycle.push_back(back[i]);
  return cycle;
}

// The distinct edges, as the lines come: at most 101 x 101 flags, whatever
// the number of lines.
class EdgeSet {
 public:
  explicit EdgeSet(int vertexCount)
      : n(static_cast<std::size_t>(vertexCount) + 1), flags(n * n, 0) {}
  // Adds the edge; false when it is there already.
  bool Add(int a, int b) {
    std::uint8_t& flag = flags[Index(a, b)];
    if (flag != 0) return false;
    flag = 1;
    flags[Index(b, a)] = 1;
    return true;
  }
  bool Has(int a, int b) const { return flags[Index(a, b)] != 0; }

 private:
  std::size_t Index(int a, int b) const {
    return static_cast<std::size_t>(a) * n + static_cast<std::size_t>(b);
  }
  std::size_t n;
  std::vector<std::uint8_t> flags;
};

// One edge line read: left out when an end is above the vertex count, as the
// judge leaves it out. A line that repeats an edge, the common case of a
// large test, is only counted, inline.
void AddNewEdgeLine(GraphFacts& graph, EdgeSet& edges, int a, int b, std::int64_t line);

inline void AddEdgeLine(GraphFacts& graph, EdgeSet& edges, int a, int b, std::int64_t line) {
  ++graph.edgeLines;
  if (a > graph.vertexCount || b > graph.vertexCount || !edges.Has(a, b)) {
    AddNewEdgeLine(graph, edges, a, b, line);
  }
}

void AddNewEdgeLine(GraphFacts& graph, EdgeSet& edges, int a, int b, std::int64_t line) {
  if (a > graph.vertexCount || b > graph.vertexCount) {
    ++graph.outsideEdgeLines;
    return;
  }
  if (!edges.Add(a, b)) return;
  ++graph.distinctEdges;
  if (a == b) {
    ++graph.selfLoops;
    graph.selfLoop[static_cast<std::size_t>(a)] = 1;
    graph.selfLoopLine[static_cast<std::size_t>(a)] = line;
  }
}

void Analyse(GraphFacts& graph, const EdgeSet& edges) {
  const auto n = static_cast<std::size_t>(graph.vertexCount);
  graph.neighbours.assign(n + 1, {});
  for (int v = 1; v <= graph.vertexCount; ++v) {
    for (int u = 1; u <= graph.vertexCount; ++u) {
      if (u != v && edges.Has(v, u)) graph.neighbours[static_cast<std::size_t>(v)].push_back(u);
    }
  }
  graph.componentOf.assign(n + 1, -1);
  graph.sideOf.assign(n + 1, 0);
  for (int s = 1; s <= graph.vertexCount; ++s) {
    if (graph.componentOf[static_cast<std::size_t>(s)] >= 0) continue;
    Component component;
    const int index = static_cast<int>(graph.components.size());
    std::deque<int> queue{s};
    graph.componentOf[static_cast<std::size_t>(s)] = index;
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop_front();
      const int side = graph.sideOf[static_cast<std::size_t>(v)];
      component.side[side].push_back(v);
      if (graph.selfLoop[static_cast<std::size_t>(v)] != 0) component.oddCycle = true;
      for (const int u : graph.neighbours[static_cast<std::size_t>(v)]) {
        if (graph.componentOf[static_cast<std::size_t>(u)] < 0) {
          graph.componentOf[static_cast<std::size_t>(u)] = index;
          graph.sideOf[static_cast<std::size_t>(u)] = 1 - side;
          queue.push_back(u);
        } else if (graph.sideOf[static_cast<std::size_t>(u)] == side) {
          component.oddCycle = true;
        }
      }
    }
    for (auto& side : component.side) std::sort(side.begin(), side.end());
    component.tie = component.side[0].size() == component.side[1].size();
    component.taken = component.side[1].size() > component.side[0].size() ? 1 : 0;
    if (component.oddCycle) graph.twoColourable = false;
    graph.expectedCount += static_cast<int>(component.side[component.taken].size());
    graph.components.push_back(std::move(component));
  }
  if (graph.twoColourable) return;
  graph.expectedCount = 0;
  for (Component& component : graph.components) {
    if (!component.oddCycle) continue;
    std::vector<int> members = component.side[0];
    members.insert(members.end(), component.side[1].begin(), component.side[1].end());
    std::sort(members.begin(), members.end());
    for (const int v : members) {
      if (graph.selfLoop[static_cast<std::size_t>(v)] != 0) {
        component.cycle = {v};
        break;
      }
    }
    for (std::size_t i = 0; i < members.size() && component.cycle.size() != 1; ++i) {
      std::vector<int> cycle = OddCycleThrough(graph, members[i]);
      if (!cycle.empty() && (component.cycle.empty() || cycle.size() < component.cycle.size())) {
        component.cycle = std::move(cycle);
      }
    }
    // The shortest, and of those the one through the lowest vertex: a cycle
    // starts at its lowest vertex, and components come in the order of
    // their lowest vertices.
    if (graph.proofCycle.empty() || component.cycle.size() < graph.proofCycle.size() ||
        (component.cycle.size() == graph.proofCycle.size() &&
         component.cycle[0] < graph.proofCycle[0])) {
      graph.proofCycle = component.cycle;
    }
  }
}

// ReadGraph's steps over one test: the vertex count, then the edges, each
// step recording the first fault it meets in the graph's facts.
class TestReading {
 public:
  explicit TestReading(const std::filesystem::path& input) : scanner(input) {}

  GraphFacts Read() {
    if (!ReadVertexCount()) return std::move(graph);
    EdgeSet edges(graph.vertexCount);
    graph.wellFormed = ReadEdges(edges);
    Analyse(graph, edges);
    return std::move(graph);
  }

 private:
  void Fail(TokenFault fault) {
    graph.fault = fault;
    graph.endsAtByte26 = fault == TokenFault::end && scanner.AtByte26();
    graph.badToken = token;
    graph.faultAt = at;
  }

  // The next number, in low..maxVertices; false, with the fault, otherwise:
  // one that cannot be read, or one out of the range, which sets the flag.
  bool ReadInRange(std::int32_t low, bool GraphFacts::*outOfRange) {
    if (const TokenFault fault = scanner.ReadInt(value, token, at); fault != TokenFault::none) {
      Fail(fault);
      return false;
    }
    if (value < low || value > maxVertices) {
      Fail(TokenFault::none);
      graph.*outOfRange = true;
      graph.badValue = value;
      return false;
    }
    return true;
  }

  bool ReadVertexCount() {
    if (!ReadInRange(0, &GraphFacts::countOutOfRange)) return false;
    graph.vertexCount = value;
    graph.selfLoop.assign(static_cast<std::size_t>(value) + 1, 0);
    graph.selfLoopLine.assign(static_cast<std::size_t>(value) + 1, 0);
    return true;
  }

  // An edge end.
  bool ReadEnd(int& end) {
    if (!ReadInRange(1, &GraphFacts::vertexOutOfRange)) return false;
    end = value;
    return true;
  }

  // Every edge up to the end of the test: a line of two plain numbers the
  // quick way, anything else number by number. False at the first fault.
  bool ReadEdges(EdgeSet& edges) {
    while (true) {
      int a = 0;
      int b = 0;
      if (std::int64_t line = 0; scanner.EdgeEnds(a, b, line)) {
        AddEdgeLine(graph, edges, a, b, line);
        continue;
      }
      scanner.SkipBlanks();
      if (scanner.Peek() < 0) {
        if (!scanner.Failed()) return true;
        at = scanner.At();
        Fail(TokenFault::readError);
        return false;
      }
      if (!ReadEnd(a)) return false;
      const std::int64_t line = at.line;
      if (!ReadEnd(b)) return false;
      AddEdgeLine(graph, edges, a, b, line);
    }
  }

  GraphFacts graph;
  Scanner scanner;
  std::int32_t value = 0;
  std::string token;
  Place at;
};

}  // namespace

GraphFacts ReadGraph(const std::filesystem::path& input) { return TestReading(input).Read(); }

std::vector<int> ShortestPath(const GraphFacts& graph, int from, int to) {
  std::vector<int> distance;
  std::vector<int> parent;
  Distances(graph, from, distance, parent);
  // Vertices of different components give an empty path; a vertex with itself gives a path of that
  // one vertex.
  if (distance[static_cast<std::size_t>(to)] < 0) return {};
  return PathFrom(from, to, parent);
}

namespace {

// Each check of the answer, in the judge's order: false, with the fault,
// when it ends the judge's run.

void TokenFaultFound(AnswerFacts& answer, Fault fault, TokenFault why, const std::string& token,
                     const Place& at) {
  answer.fault = why == TokenFault::readError ? Fault::readError : fault;
  answer.tokenFault = why;
  answer.badToken = token;
  answer.faultAt = at;
}

// The first line, up to CR or LF, then over its line end and the blanks
// after it, as the judge reads it before the test.
bool ReadFirstLine(Scanner& scanner, AnswerFacts& answer) {
  while (scanner.Peek() >= 0 && scanner.Peek() != '\r' && scanner.Peek() != '\n') {
    if (answer.firstLine.size() == tokenLimit) {
      TokenFaultFound(answer, Fault::firstLineTooLong, TokenFault::tooLong, answer.firstLine,
                      scanner.At());
      answer.firstLine.push_back(static_cast<char>(scanner.Peek()));
      return false;
    }
    answer.firstLine.push_back(static_cast<char>(scanner.Peek()));
    scanner.Next();
  }
  if (scanner.Peek() == '\r') scanner.Next();
  if (scanner.Peek() == '\n') scanner.Next();
  scanner.SkipBlanks();
  if (scanner.Failed()) {
    TokenFaultFound(answer, Fault::readError, TokenFault::readError, {}, scanner.At());
    return false;
  }
  return true;
}

bool FirstLineIsRight(const GraphFacts& graph, AnswerFacts& answer) {
  const char* const right = graph.twoColourable ? "NO" : "YES";
  if (answer.firstLine == right) return true;
  if (answer.firstLine == (graph.twoColourable ? "YES" : "NO")) {
    answer.fault = graph.twoColourable ? Fault::yesForTwoColoured : Fault::noForOddCycle;
  } else {
    answer.fault = Fault::firstLineWrong;
  }
  return false;
}

bool ReadCount(Scanner& scanner, AnswerFacts& answer) {
  std::string token;
  Place at;
  std::int32_t value = 0;
  if (const TokenFault why = scanner.ReadInt(value, token, at); why != TokenFault::none) {
    TokenFaultFound(answer, Fault::countToken, why, token, at);
    answer.endsAtByte26 = why == TokenFault::end && scanner.AtByte26();
    return false;
  }
  answer.countRead = true;
  answer.count = value;
  answer.countAt = at;
  return true;
}

// The whole list, past wherever the judge stops: up to the count, or up to
// the first token that is no number.
void ReadList(Scanner& scanner, AnswerFacts& answer) {
  std::int32_t value = 0;
  for (std::int32_t i = 0; i < answer.count; ++i) {
    Place at;
    const TokenFault why = scanner.ReadInt(value, answer.listEndToken, at);
    if (why != TokenFault::none) {
      answer.listEnd = why;
      answer.listEndAt = at;
      answer.endsAtByte26 = why == TokenFault::end && scanner.AtByte26();
      return;
    }
    answer.listed.push_back(Listed{value, at});
  }
  answer.listEndToken.clear();
}

bool CountIsRight(const GraphFacts& graph, AnswerFacts& answer) {
  if (answer.count == graph.expectedCount) return true;
  answer.fault = Fault::wrongCount;
  return false;
}

// The judge reads the numbers one by one and stops at the first repeat or
// the first token it cannot read, whichever comes first.
bool ListReadWithoutRepeat(AnswerFacts& answer) {
  std::map<std::int32_t, std::size_t> seen;
  for (std::size_t i = 0; i < answer.listed.size(); ++i) {
    const auto [where, fresh] = seen.emplace(answer.listed[i].value, i);
    if (!fresh) {
      answer.fault = Fault::listedTwice;
      answer.first = where->second;
      answer.second = i;
      return false;
    }
  }
  if (answer.listEnd == TokenFault::none) return true;
  TokenFaultFound(answer, Fault::listedToken, answer.listEnd, answer.listEndToken,
                  answer.listEndAt);
  return false;
}

bool NoComponentOnBothSides(const GraphFacts& graph, AnswerFacts& answer) {
  const std::size_t none = answer.listed.size();
  for (std::size_t c = 0; c < graph.components.size(); ++c) {
    std::size_t onSide[2] = {none, none};
    for (std::size_t i = 0; i < answer.listed.size(); ++i) {
      const std::int32_t v = answer.listed[i].value;
      if (v < 1 || v > graph.vertexCount) continue;
      if (graph.componentOf[static_cast<std::size_t>(v)] != static_cast<int>(c)) continue;
      std::size_t& first = onSide[graph.sideOf[static_cast<std::size_t>(v)]];
      if (first == none) first = i;
    }
    if (onSide[0] < none && onSide[1] < none) {
      answer.fault = Fault::bothSides;
      answer.first = std::min(onSide[0], onSide[1]);
      answer.second = std::max(onSide[0], onSide[1]);
      answer.component = static_cast<int>(c);
      return false;
    }
  }
  return true;
}

bool AllInGraph(const GraphFacts& graph, AnswerFacts& answer) {
  for (std::size_t i = 0; i < answer.listed.size(); ++i) {
    const std::int32_t v = answer.listed[i].value;
    if (v < 1 || v > graph.vertexCount) {
      answer.fault = Fault::notInGraph;
      answer.first = i;
      return false;
    }
  }
  return true;
}

// After an accepted answer only blanks may follow.
void NothingFollows(Scanner& scanner, AnswerFacts& answer) {
  scanner.SkipBlanks();
  if (scanner.Failed()) {
    TokenFaultFound(answer, Fault::readError, TokenFault::readError, {}, scanner.At());
  } else if (scanner.Peek() >= 0) {
    answer.fault = Fault::extraOutput;
    answer.faultAt = scanner.At();
    while (scanner.Peek() >= 0 && answer.extraText.size() < 40 && scanner.Peek() != '\n') {
      answer.extraText.push_back(static_cast<char>(scanner.Peek()));
      scanner.Next();
    }
  }
}

}  // namespace

AnswerFacts ReadAnswer(const std::filesystem::path& output, const GraphFacts& graph) {
  AnswerFacts answer;
  Scanner scanner(output);
  if (!scanner.Opened()) {
    answer.fault = scanner.Failed() ? Fault::readError : Fault::noOutput;
    return answer;
  }
  answer.read = true;
  if (!ReadFirstLine(scanner, answer)) return answer;
  if (!graph.wellFormed) {
    answer.fault = Fault::brokenInput;
    return answer;
  }
  if (!FirstLineIsRight(graph, answer)) return answer;
  if (graph.twoColourable) {
    if (!ReadCount(scanner, answer)) return answer;
    ReadList(scanner, answer);
    if (!CountIsRight(graph, answer) || !ListReadWithoutRepeat(answer) ||
        !NoComponentOnBothSides(graph, answer) || !AllInGraph(graph, answer)) {
      return answer;
    }
  }
  NothingFollows(scanner, answer);
  return answer;
}

std::array<std::size_t, 2> ListedOnSides(const GraphFacts& graph, const AnswerFacts& answer,
                                         std::size_t component) {
  std::array<std::size_t, 2> onSide{0, 0};
  for (const Listed& l : answer.listed) {
    if (l.value < 1 || l.value > graph.vertexCount) continue;
    const auto v = static_cast<std::size_t>(l.value);
    if (graph.componentOf[v] == static_cast<int>(component)) {
      ++onSide[static_cast<std::size_t>(graph.sideOf[v])];
    }
  }
  return onSide;
}

int TakenSide(const GraphFacts& graph, const AnswerFacts& answer, std::size_t component) {
  const Component& c = graph.components[component];
  const std::array<std::size_t, 2> onSide = ListedOnSides(graph, answer, component);
  for (std::size_t side = 0; side < 2; ++side) {
    if (!c.side[side].empty() && onSide[side] == c.side[side].size() && onSide[1 - side] == 0) {
      return static_cast<int>(side);
    }
  }
  return -1;
}

}  // namespace explain
