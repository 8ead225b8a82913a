// explain/analysis.h: what a test and a contestant's answer are, read again
// for the explanation: the graph with its components, sides and proof, the
// answer as written, with the place of every token, and the first fault in
// the order the judge looks for them. The verdict itself is always the
// judge's (explain/judge.h); this says why.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace explain {

constexpr int maxVertices = 100;

// A byte's place in a file: line from 1 (a line ends at LF), column from 1
// in bytes.
struct Place {
  std::int64_t line = 1;
  std::int64_t column = 1;
};

// What went wrong while reading one integer, as the reader sees it.
enum class TokenFault : std::uint8_t {
  none,
  end,        // no token before the end of the data
  tooLong,    // a token or line of more than 255 bytes
  notNumber,  // a token that is not an integer
  tooBig,     // outside -32768..32767
  readError,  // the file could not be read
};

struct Component {
  // Side 0 holds the component's lowest vertex; both ascending.
  std::vector<int> side[2];
  // The side a right answer takes: the larger, side 0 on a tie.
  int taken = 0;
  bool tie = false;
  bool oddCycle = false;
  // In a component with an odd cycle: its self-loop at the lowest vertex that
  // has one, else its shortest odd cycle through the lowest-numbered vertex
  // that one passes, from that vertex on.
  std::vector<int> cycle;
};

struct GraphFacts {
  // False when the input is broken: what follows holds what was read
  // before the fault.
  bool wellFormed = false;
  TokenFault fault = TokenFault::none;
  // The count or an end outside its range, with the value.
  bool countOutOfRange = false;
  bool vertexOutOfRange = false;
  std::int32_t badValue = 0;
  std::string badToken;
  Place faultAt;
  // The data ended, where an integer was expected, at a byte 26.
  bool endsAtByte26 = false;

  int vertexCount = 0;
  std::int64_t edgeLines = 0;
  int distinctEdges = 0;
  int selfLoops = 0;
  // Edge lines with an end above the vertex count: the judge leaves them out.
  std::int64_t outsideEdgeLines = 0;
  // Only the distinct edges are kept, never the lines: the memory is the
  // same for a test of any size.
  std::vector<std::vector<int>> neighbours;  // 1..vertexCount, ascending
  std::vector<std::uint8_t> selfLoop;        // 1..vertexCount
  // The line of each vertex's first self-loop, 0 for none.
  std::vector<std::int64_t> selfLoopLine;  // 1..vertexCount
  std::vector<Component> components;
  std::vector<int> componentOf;  // vertex -> index into components
  std::vector<int> sideOf;       // vertex -> 0 or 1 (bipartite components)
  bool twoColourable = true;
  // When not two-colourable: a self-loop (one vertex) or a shortest odd
  // cycle, among the shortest the one through the lowest-numbered vertex,
  // starting there.
  std::vector<int> proofCycle;
  int expectedCount = 0;
};

// Reads the test input as the judge's reader does, a buffer at a time.
GraphFacts ReadGraph(const std::filesystem::path& input);

// A shortest path between two vertices of one component, both ends
// included.
std::vector<int> ShortestPath(const GraphFacts& graph, int from, int to);

struct Listed {
  std::int32_t value;
  Place at;
};

enum class Fault : std::uint8_t {
  none,
  noOutput,  // the output file cannot be opened: the judge's missing file
  brokenInput,
  firstLineTooLong,
  firstLineWrong,     // neither the word expected nor the other one
  noForOddCycle,      // NO, but there is an odd cycle or a self-loop
  yesForTwoColoured,  // YES, but the graph is two-colourable
  countToken,         // the count cannot be read
  wrongCount,
  listedToken,  // a listed number cannot be read
  listedTwice,
  bothSides,
  notInGraph,
  extraOutput,
  readError,
};

struct AnswerFacts {
  bool read = false;
  std::string firstLine;  // as read, at most 256 bytes
  bool countRead = false;
  std::int32_t count = 0;
  Place countAt;
  // The list as far as it reads, whatever the judge made of it: up to the
  // count, or up to a token that is no number, then why it ended there
  // (none when the count was reached).
  std::vector<Listed> listed;
  TokenFault listEnd = TokenFault::none;
  std::string listEndToken;
  Place listEndAt;

  Fault fault = Fault::none;
  TokenFault tokenFault = TokenFault::none;
  std::string badToken;
  Place faultAt;
  // listedTwice: the two places in the list (from 0), the judge stopping at
  // the second; bothSides: the two listed vertices and the component;
  // notInGraph: the place in the list.
  std::size_t first = 0;
  std::size_t second = 0;
  int component = -1;
  // extraOutput: the first bytes of the extra text.
  std::string extraText;
  // The data ended, where an integer was expected, at a byte 26.
  bool endsAtByte26 = false;
};

// Reads the contestant's output against the graph, in the judge's order,
// and finds the first fault. The graph's own fault comes in its place: after
// the first line, before anything else. A repeat is found as the judge finds
// it, at once, while the numbers are read.
AnswerFacts ReadAnswer(const std::filesystem::path& output, const GraphFacts& graph);

// How many of the listed numbers are vertices of the component, on each of
// its sides.
std::array<std::size_t, 2> ListedOnSides(const GraphFacts& graph, const AnswerFacts& answer,
                                         std::size_t component);

// The side of the component the contestant took whole, with nothing of the
// other: 0 or 1, else -1.
int TakenSide(const GraphFacts& graph, const AnswerFacts& answer, std::size_t component);

}  // namespace explain
