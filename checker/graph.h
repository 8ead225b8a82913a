// checker/graph.h: the test's graph, read from the input, and its split into
// connected components with two colour classes each.
#pragma once

#include <cstdint>

// A set of the integers 0 to 103 as a 13-byte bitmap. A member outside that
// range is never stored: including or excluding it changes nothing, and
// testing it gives false. The range is what 13 whole bytes hold; the judge
// stores only vertices 1..maxVertices in it and loops over those alone.
class VertexSet {
 public:
  static constexpr int highest = 103;

  void MakeEmpty();
  void Include(int member);
  void Exclude(int member);
  bool Contains(int member) const;
  // The members 1..n; empty for n = 0 (n up to 103).
  void FillRange(int n);
  VertexSet Intersection(const VertexSet& other) const;
  VertexSet Difference(const VertexSet& other) const;
  bool IsEmpty() const;

 private:
  std::uint8_t bytes[13] = {};
};

constexpr int maxVertices = 100;

extern std::uint16_t vertexCount;
// Edge flags, indexed by vertex numbers 1..100 (index 0 unused).
extern std::uint8_t adjacent[maxVertices + 1][maxVertices + 1];
extern std::uint16_t componentCount;
// Side 0 and side 1 of components 1..100 (index 0 unused).
extern VertexSet sideSet[maxVertices + 1][2];
extern std::uint16_t sideSize[maxVertices + 1][2];
extern VertexSet unvisited;

// Reads the vertex count, then vertex pairs until only blanks are left. A
// count outside 0..100 or an end outside 1..100 is a checker failure of the
// input; malformed input ends the run in the input reader.
void LoadGraph();

// Colours every component depth first, its lowest vertex on side 0, and
// answers whether an edge joins two vertices of one side (an odd cycle or a
// self-loop); then it stops at once.
bool ColourGraphFindsConflict();
