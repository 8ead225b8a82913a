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

// A file read byte by byte as the checker's reader sees it: its data ends at
// the end of the file, at a byte 26 or at a read that fails. Memory stays
// the buffer's, whatever the file's size.
class Scanner {
 public:
  explicit Scanner(const std::filesystem::path& path)
      : file(host::OpenForReading(path.string().c_str()).file) {
    // The buffer is filled at once so that Peek has a byte from the start. A file that did not
    // open leaves the length at 0 and reads as an empty one; Opened tells the two apart.
    if (file != host::noFile) Refill();
  }
  ~Scanner() {
    if (file != host::noFile) host::CloseReading(file);
  }
  // A copy would close the same handle a second time.
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  bool Opened() const { return file != host::noFile; }
  bool Failed() const { return failed; }
  // The next byte, or -1 at the end of the data.
  int Peek() const {
    if (position >= length) return -1;
    const auto c = static_cast<unsigned char>(buffer[position]);
    // Byte 26 is not stepped over: the position stays on it, and since it is no blank SkipBlanks
    // stops there too, so the data stays ended.
    return c == 26 ? -1 : c;
  }
  // Call it after Peek has returned a byte: the buffer is read here without a check of the
  // position.
  void Next() {
    if (buffer[position] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
    // Refilling as soon as the buffer is used up keeps the rule Peek relies on: position reaches
    // length when nothing more can be read, not merely between two blocks.
    if (++position == length) Refill();
  }
  const Place& At() const { return place; }

  void SkipBlanks() {
    // Works on the buffer directly instead of through Peek and Next, so it has to keep line and
    // column by the same rule as Next. The loop goes round again when a block ended in blanks, and
    // stops when a refill brings nothing.
    while (position < length) {
      const char* p = buffer.data() + position;
      const char* end = buffer.data() + length;
      const char* q = p;
      while (q != end && IsBlank(static_cast<unsigned char>(*q))) {
        if (*q == '\n') {
          ++place.line;
          place.column = 1;
        } else {
          ++place.column;
        }
        ++q;
      }
      position += static_cast<std::size_t>(q - p);
      if (position < length) return;
      Refill();
    }
  }

  // The next integer as the reader's ReadInt takes it, or the fault.
  TokenFault ReadInt(std::int32_t& value, std::string& token, Place& at) {
    SkipBlanks();
    // Taken after the blanks, so a fault points at the token's first byte, or at the end of the
    // data when there is no token.
    at = place;
    token.clear();
    if (Peek() < 0) return failed ? TokenFault::readError : TokenFault::end;
    while (Peek() >= 0 && !IsBlank(Peek())) {
      // A token of 255 bytes passes. At the 256th the scanner stops in the middle of the token,
      // which holds the first 255 bytes for the message.
      if (token.size() == tokenLimit) return TokenFault::tooLong;
      token.push_back(static_cast<char>(Peek()));
      Next();
    }
    // Comes before the parsing because a failed read looks like the end of the token: 123 cut
    // after two bytes would otherwise pass as 12.
    if (failed) return TokenFault::readError;
    if (!ParseInteger(std::string_view(token), value)) return TokenFault::notNumber;
    if (value < -32768 || value > 32767) return TokenFault::tooBig;
    return TokenFault::none;
  }

 private:
  void Refill() {
    position = 0;
    length = 0;
    // After a failure no further read is tried. Position and length are already 0 here, so Peek
    // reports the end while Failed gives the reason.
    if (file == host::noFile || failed) return;
    const std::ptrdiff_t count = host::ReadSome(file, buffer.data(), buffer.size());
    if (count < 0) {
      failed = true;
      return;
    }
    length = static_cast<std::size_t>(count);
  }

  host::FileHandle file;
  std::array<char, 1 << 16> buffer{};
  std::size_t position = 0;
  std::size_t length = 0;
  bool failed = false;
  Place place;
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

// Works in three passes: the edges go into a matrix that drops repeats, a breadth-first walk
// splits the graph into components and sides, and if some component has an odd cycle a last pass
// finds the proof. The matrix stays small, at most 101 by 101 bytes, because ReadGraph bounds the
// vertex count.
void Analyse(GraphFacts& graph, const std::vector<std::array<int, 2>>& edges) {
  const auto n = static_cast<std::size_t>(graph.vertexCount);
  std::vector<std::vector<std::uint8_t>> adjacent(n + 1, std::vector<std::uint8_t>(n + 1, 0));
  graph.selfLoop.assign(n + 1, 0);
  for (const auto& [a, b] : edges) {
    if (a > graph.vertexCount || b > graph.vertexCount) {
      ++graph.outsideEdgeLines;
      continue;
    }
    auto& flag = adjacent[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    if (flag != 0) continue;
    flag = 1;
    adjacent[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = 1;
    ++graph.distinctEdges;
    if (a == b) {
      ++graph.selfLoops;
      graph.selfLoop[static_cast<std::size_t>(a)] = 1;
    }
  }
  graph.neighbours.assign(n + 1, {});
  for (std::size_t v = 1; v <= n; ++v) {
    for (std::size_t u = 1; u <= n; ++u) {
      // Self-loops stay out of the neighbour lists and live in selfLoop alone. OddCycleThrough
      // depends on this: it looks for two different vertices at one distance.
      if (adjacent[v][u] != 0 && u != v) graph.neighbours[v].push_back(static_cast<int>(u));
    }
  }
  graph.componentOf.assign(n + 1, -1);
  graph.sideOf.assign(n + 1, 0);
  // Starting from the lowest vertex not yet placed puts that vertex on side 0 and orders the
  // components by their lowest vertices. The entry in componentOf doubles as the mark that a
  // vertex has been queued.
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
          // A neighbour already placed on the same side means the two-colouring fails. The walk
          // still goes on, so that the component gets all its vertices.
          component.oddCycle = true;
        }
      }
    }
    for (auto& side : component.side) std::sort(side.begin(), side.end());
    component.tie = component.side[0].size() == component.side[1].size();
    component.taken = component.side[1].size() > component.side[0].size() ? 1 : 0;
    if (component.oddCycle) graph.twoColourable = false;
    // Components are independent, so the largest choice is the sum of their larger sides. The path
    // 1-2-3 has sides {1, 3} and {2} and adds 2; a vertex without edges adds 1.
    graph.expectedCount += static_cast<int>(component.side[component.taken].size());
    graph.components.push_back(std::move(component));
  }
  if (graph.twoColourable) return;
  // With an odd cycle there is no two-colouring to count, so the sum gathered above is dropped.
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
    // A self-loop found above has length 1 and cannot be beaten, so the search is skipped.
    // Otherwise each member is tried in ascending order, and since only a strictly shorter cycle
    // replaces the one held, the lowest vertex wins a tie.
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

}  // namespace

GraphFacts ReadGraph(const std::filesystem::path& input) {
  GraphFacts graph;
  Scanner scanner(input);
  std::int32_t value = 0;
  std::string token;
  Place at;
  std::vector<std::array<int, 2>> edges;
  // Copies the token and place as they stand, so it must be called before the next read changes
  // them.
  const auto fail = [&](TokenFault fault) {
    graph.fault = fault;
    graph.badToken = token;
    graph.faultAt = at;
  };
  if (const TokenFault fault = scanner.ReadInt(value, token, at); fault != TokenFault::none) {
    fail(fault);
    return graph;
  }
  if (value < 0 || value > maxVertices) {
    // The number itself was read well, so the token fault is none and countOutOfRange carries the
    // reason; fail is called for the token and its place. An end out of range is recorded the same
    // way below.
    fail(TokenFault::none);
    graph.countOutOfRange = true;
    graph.badValue = value;
    return graph;
  }
  graph.vertexCount = value;
  bool broken = false;
  while (!broken) {
    // Looking for the end before an edge separates a proper end from a missing second number: in 3
    // 1 2 3 the last 3 starts an edge, and the read of its other end gives the fault end.
    scanner.SkipBlanks();
    if (scanner.Peek() < 0) {
      if (scanner.Failed()) {
        at = scanner.At();
        fail(TokenFault::readError);
        broken = true;
      }
      break;
    }
    std::array<int, 2> edge{};
    for (int& end : edge) {
      if (const TokenFault fault = scanner.ReadInt(value, token, at); fault != TokenFault::none) {
        fail(fault);
        broken = true;
        break;
      }
      // The bound is the general limit, not this graph's vertex count: with 3 vertices the edge 1
      // 7 is accepted here and Analyse counts it among the outside lines.
      if (value < 1 || value > maxVertices) {
        fail(TokenFault::none);
        graph.vertexOutOfRange = true;
        graph.badValue = value;
        broken = true;
        break;
      }
      end = value;
    }
    if (broken) break;
    edges.push_back(edge);
    ++graph.edgeLines;
  }
  graph.wellFormed = !broken;
  // Also runs on a broken input, over the edges completed before the fault; a half-read edge was
  // not added.
  Analyse(graph, edges);
  return graph;
}

std::vector<int> ShortestPath(const GraphFacts& graph, int from, int to) {
  std::vector<int> distance;
  std::vector<int> parent;
  Distances(graph, from, distance, parent);
  // Vertices of different components give an empty path; a vertex with itself gives a path of that
  // one vertex.
  if (distance[static_cast<std::size_t>(to)] < 0) return {};
  return PathFrom(from, to, parent);
}

AnswerFacts ReadAnswer(const std::filesystem::path& output, const GraphFacts& graph) {
  AnswerFacts answer;
  Scanner scanner(output);
  if (!scanner.Opened()) return answer;
  answer.read = true;
  const auto tokenFault = [&](Fault fault, TokenFault why, const std::string& token,
                              const Place& at) {
    // A failed read takes precedence over the fault the caller names, since the token may be cut
    // short.
    answer.fault = why == TokenFault::readError ? Fault::readError : fault;
    answer.tokenFault = why;
    answer.badToken = token;
    answer.faultAt = at;
  };

  // The first line, up to CR or LF, then over its line end.
  while (scanner.Peek() >= 0 && scanner.Peek() != '\r' && scanner.Peek() != '\n') {
    if (answer.firstLine.size() == tokenLimit) {
      tokenFault(Fault::firstLineTooLong, TokenFault::tooLong, answer.firstLine, scanner.At());
      // The byte past the limit is kept too, so the line holds 256 bytes and can be told from one
      // of exactly 255.
      answer.firstLine.push_back(static_cast<char>(scanner.Peek()));
      return answer;
    }
    answer.firstLine.push_back(static_cast<char>(scanner.Peek()));
    scanner.Next();
  }
  if (scanner.Peek() == '\r') scanner.Next();
  if (scanner.Peek() == '\n') scanner.Next();
  // Checked before the line is compared, because a failed read may have cut it.
  if (scanner.Failed()) {
    tokenFault(Fault::readError, TokenFault::readError, {}, scanner.At());
    return answer;
  }
  if (!graph.wellFormed) {
    answer.fault = Fault::brokenInput;
    return answer;
  }

  std::string token;
  Place at;
  std::int32_t value = 0;
  // True means that only the text after the answer is left to check; each return of false has set
  // the fault first.
  const bool accepted = [&] {
    if (!graph.twoColourable) {
      if (answer.firstLine == "YES") return true;
      answer.fault = answer.firstLine == "NO" ? Fault::noForOddCycle : Fault::firstLineWrong;
      return false;
    }
    if (answer.firstLine != "NO") {
      answer.fault = answer.firstLine == "YES" ? Fault::yesForTwoColoured : Fault::firstLineWrong;
      return false;
    }
    if (const TokenFault why = scanner.ReadInt(value, token, at); why != TokenFault::none) {
      tokenFault(Fault::countToken, why, token, at);
      return false;
    }
    answer.countRead = true;
    answer.count = value;
    answer.countAt = at;
    if (answer.count != graph.expectedCount) {
      answer.fault = Fault::wrongCount;
      // What follows, as far as it reads as numbers: which components the
      // list reached.
      for (std::int32_t i = 0; i < std::max(answer.count, graph.expectedCount); ++i) {
        if (scanner.ReadInt(value, token, at) != TokenFault::none) break;
        answer.listed.push_back(Listed{value, at});
      }
      return false;
    }
    std::map<std::int32_t, std::size_t> seen;
    for (std::int32_t i = 0; i < answer.count; ++i) {
      if (const TokenFault why = scanner.ReadInt(value, token, at); why != TokenFault::none) {
        tokenFault(Fault::listedToken, why, token, at);
        return false;
      }
      answer.listed.push_back(Listed{value, at});
      // An emplace on a value already present changes nothing, so the entry found still gives the
      // place of its first appearance.
      const auto [where, fresh] = seen.emplace(value, answer.listed.size() - 1);
      if (!fresh) {
        answer.fault = Fault::listedTwice;
        answer.first = where->second;
        answer.second = answer.listed.size() - 1;
        return false;
      }
    }
    for (std::size_t c = 0; c < graph.components.size(); ++c) {
      // The list's size stands for no vertex found on that side; otherwise the entry is the place
      // of the first one.
      std::size_t onSide[2] = {answer.listed.size(), answer.listed.size()};
      for (std::size_t i = 0; i < answer.listed.size(); ++i) {
        const std::int32_t v = answer.listed[i].value;
        // Numbers outside the graph would index past the tables. They are passed over here and
        // reported by the loop after this one, so a component taken on both sides is named before
        // them.
        if (v < 1 || v > graph.vertexCount) continue;
        if (graph.componentOf[static_cast<std::size_t>(v)] != static_cast<int>(c)) continue;
        std::size_t& first = onSide[graph.sideOf[static_cast<std::size_t>(v)]];
        if (first == answer.listed.size()) first = i;
      }
      if (onSide[0] < answer.listed.size() && onSide[1] < answer.listed.size()) {
        answer.fault = Fault::bothSides;
        answer.first = std::min(onSide[0], onSide[1]);
        answer.second = std::max(onSide[0], onSide[1]);
        answer.component = static_cast<int>(c);
        return false;
      }
    }
    for (std::size_t i = 0; i < answer.listed.size(); ++i) {
      const std::int32_t v = answer.listed[i].value;
      if (v < 1 || v > graph.vertexCount) {
        answer.fault = Fault::notInGraph;
        answer.first = i;
        return false;
      }
    }
    // The larger sides need no comparison of their own: the count equals their sum, the vertices
    // differ, and no component gives from both sides, so the list can only be complete by holding
    // a largest side of every component.
    return true;
  }();
  if (!accepted) return answer;

  scanner.SkipBlanks();
  if (scanner.Failed()) {
    tokenFault(Fault::readError, TokenFault::readError, {}, scanner.At());
  } else if (scanner.Peek() >= 0) {
    answer.fault = Fault::extraOutput;
    answer.faultAt = scanner.At();
    // The sample ends at 40 bytes or at the end of the line, whichever comes first.
    while (scanner.Peek() >= 0 && answer.extraText.size() < 40 && scanner.Peek() != '\n') {
      answer.extraText.push_back(static_cast<char>(scanner.Peek()));
      scanner.Next();
    }
  }
  return answer;
}

}  // namespace explain
