// Writes the secret tests of the package into the folder named by its one
// argument: <name>.in for every test, the same bytes on every run and every
// machine (one fixed seed, a generator of its own, no library
// distributions). Each test says what its graph holds (no conflict, an odd
// cycle, or self-loops that alone decide the answer) and in how many of its
// components the colouring fails; the graph is checked against that before
// it is written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// SplitMix64: small, and its output is fixed by its definition.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A number from 0 to bound - 1 (bound > 0).
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

  // True with the chance percent / 100.
  bool Chance(int percent) { return Below(100) < percent; }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }
  }

 private:
  std::uint64_t state;
};

using Edge = std::pair<int, int>;

struct Graph {
  int vertexCount = 0;
  std::vector<Edge> edges;

  void Add(int a, int b) { edges.emplace_back(a, b); }
};

Random random(20261222);

// A path over the vertices first, first + 1, ..., first + length - 1.
void AddPath(Graph& graph, int first, int length) {
  for (int i = 1; i < length; ++i) graph.Add(first + i - 1, first + i);
}

void AddCycle(Graph& graph, int first, int length) {
  AddPath(graph, first, length);
  graph.Add(first + length - 1, first);
}

// Every vertex of first..first + left - 1 joined with every vertex of the
// next right vertices.
void AddCompleteBipartite(Graph& graph, int first, int left, int right) {
  for (int a = first; a < first + left; ++a) {
    for (int b = first + left; b < first + left + right; ++b) graph.Add(a, b);
  }
}

void AddStar(Graph& graph, int centre, int first, int leaves) {
  for (int leaf = first; leaf < first + leaves; ++leaf) graph.Add(centre, leaf);
}

// New vertex numbers in random order, edges in random order, each edge's
// ends in random order.
Graph Shuffled(const Graph& graph) {
  std::vector<int> label(static_cast<std::size_t>(graph.vertexCount) + 1);
  for (int v = 1; v <= graph.vertexCount; ++v) label[static_cast<std::size_t>(v)] = v;
  std::vector<int> tail(label.begin() + 1, label.end());
  random.Shuffle(tail);
  std::copy(tail.begin(), tail.end(), label.begin() + 1);
  Graph result{graph.vertexCount, {}};
  for (const Edge& edge : graph.edges) {
    const int a = label[static_cast<std::size_t>(edge.first)];
    const int b = label[static_cast<std::size_t>(edge.second)];
    if (random.Chance(50)) {
      result.Add(a, b);
    } else {
      result.Add(b, a);
    }
  }
  random.Shuffle(result.edges);
  return result;
}

// Random sides for vertices 1..n, and edgeCount random edges (repeats
// possible) or, with edgeCount < 0, every pair of other sides with the
// chance percent. Both ends of an edge always lie on other sides.
Graph RandomTwoColourable(int n, int edgeCount, int percent, std::vector<int>& side) {
  side.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int v = 1; v <= n; ++v) side[static_cast<std::size_t>(v)] = random.Below(2);
  Graph graph{n, {}};
  if (edgeCount >= 0) {
    for (int added = 0; added < edgeCount && n > 1;) {
      const int a = 1 + random.Below(n);
      const int b = 1 + random.Below(n);
      if (side[static_cast<std::size_t>(a)] == side[static_cast<std::size_t>(b)]) continue;
      graph.Add(a, b);
      ++added;
    }
  } else {
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        if (side[static_cast<std::size_t>(a)] != side[static_cast<std::size_t>(b)] &&
            random.Chance(percent)) {
          graph.Add(a, b);
        }
      }
    }
  }
  return graph;
}

// Every pair with the chance percent: dense graphs of this kind hold
// triangles.
Graph RandomAny(int n, int percent) {
  Graph graph{n, {}};
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      if (random.Chance(percent)) graph.Add(a, b);
    }
  }
  return graph;
}

// The components of the graph, each as its vertices in the order a
// breadth-first search from its lowest vertex reaches them, and the side of
// every vertex in that search (0 for the first vertex). With withLoops a
// self-loop counts; conflicts[i] tells whether component i cannot be
// two-coloured.
struct Colouring {
  std::vector<std::vector<int>> components;
  std::vector<int> side;
  std::vector<bool> conflicts;
};

Colouring Colour(const Graph& graph, bool withLoops) {
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(graph.vertexCount) + 1);
  for (const Edge& edge : graph.edges) {
    if (edge.first == edge.second && !withLoops) continue;
    neighbours[static_cast<std::size_t>(edge.first)].push_back(edge.second);
    neighbours[static_cast<std::size_t>(edge.second)].push_back(edge.first);
  }
  Colouring result;
  result.side.assign(neighbours.size(), -1);
  for (int start = 1; start <= graph.vertexCount; ++start) {
    if (result.side[static_cast<std::size_t>(start)] >= 0) continue;
    result.side[static_cast<std::size_t>(start)] = 0;
    std::vector<int> queue{start};
    bool conflict = false;
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const int v = queue[next];
      for (const int w : neighbours[static_cast<std::size_t>(v)]) {
        int& c = result.side[static_cast<std::size_t>(w)];
        if (c < 0) {
          c = 1 - result.side[static_cast<std::size_t>(v)];
          queue.push_back(w);
        } else if (c == result.side[static_cast<std::size_t>(v)]) {
          conflict = true;
        }
      }
    }
    result.components.push_back(queue);
    result.conflicts.push_back(conflict);
  }
  return result;
}

int ConflictCount(const Graph& graph, bool withLoops) {
  const std::vector<bool> conflicts = Colour(graph, withLoops).conflicts;
  return static_cast<int>(std::count(conflicts.begin(), conflicts.end(), true));
}

// True when a self-loop sits on the lowest vertex of its component.
bool LoopOnLowestVertex(const Graph& graph) {
  const Colouring colouring = Colour(graph, true);
  for (const std::vector<int>& component : colouring.components) {
    for (const Edge& edge : graph.edges) {
      if (edge.first == edge.second && edge.first == component.front()) return true;
    }
  }
  return false;
}

// A two-colourable random graph, then one edge between two vertices on one
// side of one component: the path between them has an even length, so that
// edge closes an odd cycle of three or more vertices.
Graph RandomWithOddCycle(int n, int edgeCount) {
  std::vector<int> side;
  Graph graph = RandomTwoColourable(n, edgeCount, 0, side);
  const Colouring colouring = Colour(graph, true);
  std::vector<Edge> candidates;
  for (const std::vector<int>& component : colouring.components) {
    for (const int a : component) {
      for (const int b : component) {
        if (a < b && colouring.side[static_cast<std::size_t>(a)] ==
                         colouring.side[static_cast<std::size_t>(b)]) {
          candidates.emplace_back(a, b);
        }
      }
    }
  }
  // No candidate leaves the graph two-colourable, which Write reports.
  if (!candidates.empty()) {
    graph.edges.push_back(
        candidates[static_cast<std::size_t>(random.Below(static_cast<int>(candidates.size())))]);
  }
  return graph;
}

// What a test's graph holds.
enum class Holds {
  holdsNoConflict,  // it can be two-coloured
  holdsOddCycle,    // an odd cycle of three or more vertices, self-loops aside
  holdsSelfLoop,    // self-loops, and without them it could be two-coloured
};

std::string folder;
int testCount = 0;
bool failed = false;

// Writes the test after checking that the graph holds what the test says,
// in at least badComponents components that cannot be two-coloured (for a
// graph with a conflict).
void Write(const std::string& name, const Graph& graph, Holds holds, int badComponents = 1) {
  const int withLoops = ConflictCount(graph, true);
  const int withoutLoops = ConflictCount(graph, false);
  bool right = false;
  switch (holds) {
    case Holds::holdsNoConflict:
      right = withLoops == 0;
      break;
    case Holds::holdsOddCycle:
      right = withoutLoops > 0 && withLoops >= badComponents;
      break;
    case Holds::holdsSelfLoop:
      right = withoutLoops == 0 && withLoops >= badComponents;
      break;
  }
  if (!right) {
    std::cerr << name << ": the graph is not what the test is meant to hold (" << withLoops
              << " components that cannot be two-coloured, " << withoutLoops
              << " without self-loops)\n";
    failed = true;
    return;
  }
  std::string text = std::to_string(graph.vertexCount) + "\n";
  for (const Edge& edge : graph.edges) {
    text += std::to_string(edge.first) + " " + std::to_string(edge.second) + "\n";
  }
  ++testCount;
  const std::string number = (testCount < 10 ? "0" : "") + std::to_string(testCount);
  std::ofstream file(folder + "/" + number + "-" + name + ".in", std::ios::binary);
  file << text;
  if (!file.flush()) {
    std::cerr << name << ": cannot write\n";
    failed = true;
  }
}

constexpr Holds noConflict = Holds::holdsNoConflict;
constexpr Holds oddCycle = Holds::holdsOddCycle;
constexpr Holds selfLoop = Holds::holdsSelfLoop;

void SmallAndIsolated() {
  Write("no-vertices", Graph{0, {}}, noConflict);
  Write("single-vertex", Graph{1, {}}, noConflict);
  Write("two-isolated", Graph{2, {}}, noConflict);
  Write("isolated-100", Graph{100, {}}, noConflict);
  Write("single-edge", Graph{2, {{1, 2}}}, noConflict);
  Write("edge-and-isolated", Graph{3, {{2, 3}}}, noConflict);
}

void PathsStarsComplete() {
  Graph path{100, {}};
  AddPath(path, 1, 100);
  Write("path-100", path, noConflict);
  Graph shortPath{100, {}};
  AddPath(shortPath, 1, 99);
  Write("path-99-shuffled", Shuffled(shortPath), noConflict);
  Graph star{100, {}};
  AddStar(star, 1, 2, 99);
  Write("star-centre-1", star, noConflict);
  Write("star-shuffled", Shuffled(star), noConflict);
  Graph complete{100, {}};
  AddCompleteBipartite(complete, 1, 50, 50);
  Write("complete-bipartite-50x50", complete, noConflict);
  Graph uneven{100, {}};
  AddCompleteBipartite(uneven, 1, 30, 70);
  Write("complete-bipartite-30x70-shuffled", Shuffled(uneven), noConflict);
}

void Cycles() {
  Graph triangle{3, {}};
  AddCycle(triangle, 1, 3);
  Write("triangle", triangle, oddCycle);
  for (const int length : {5, 51, 99}) {
    Graph cycle{length == 99 ? 100 : length, {}};
    AddCycle(cycle, 1, length);
    Write("odd-cycle-" + std::to_string(length), Shuffled(cycle), oddCycle);
  }
  // Two-colourable components first, the odd cycle in the last one.
  Graph late{30, {}};
  AddPath(late, 1, 10);
  AddStar(late, 11, 12, 5);
  AddCycle(late, 17, 7);
  Write("odd-cycle-in-last-component", late, oddCycle);
  // The odd cycle first, two-colourable components after it.
  Graph early{30, {}};
  AddCycle(early, 1, 3);
  AddPath(early, 4, 17);
  AddStar(early, 21, 22, 9);
  Write("odd-cycle-in-first-component", early, oddCycle);
  Graph square{4, {}};
  AddCycle(square, 1, 4);
  Write("even-cycle-4", square, noConflict);
  Graph even{100, {}};
  AddCycle(even, 1, 100);
  Write("even-cycle-100-shuffled", Shuffled(even), noConflict);
}

void LoopsAndRepeats() {
  Write("self-loop-alone", Graph{1, {{1, 1}}}, selfLoop);
  Write("self-loop-among-isolated", Graph{5, {{3, 3}}}, selfLoop);
  Graph forest{60, {}};
  AddPath(forest, 1, 20);
  AddStar(forest, 21, 22, 15);
  forest.Add(40, 40);
  Write("self-loop-in-forest", Shuffled(forest), selfLoop);

  // Self-loops on vertices that have edges of their own and are not the
  // lowest of their components, where no search starts.
  Graph path{9, {}};
  AddPath(path, 1, 9);
  path.Add(5, 5);
  Write("self-loop-mid-path", path, selfLoop);
  Graph star{11, {}};
  for (int leaf = 1; leaf <= 11; ++leaf) {
    if (leaf != 6) star.Add(6, leaf);
  }
  star.Add(6, 6);
  Write("self-loop-on-star-centre", star, selfLoop);
  Graph tree{100, {}};
  AddPath(tree, 1, 30);
  AddCompleteBipartite(tree, 31, 8, 12);
  for (int v = 52; v <= 100; ++v) tree.Add(51 + random.Below(v - 51), v);
  tree.Add(90, 90);
  Graph shuffledTree = Shuffled(tree);
  while (LoopOnLowestVertex(shuffledTree)) shuffledTree = Shuffled(tree);
  Write("self-loop-deep-in-tree-shuffled", shuffledTree, selfLoop);

  Graph repeated{40, {}};
  AddPath(repeated, 1, 15);
  AddStar(repeated, 16, 17, 10);
  const std::vector<Edge> once = repeated.edges;
  for (int copy = 0; copy < 3; ++copy) {
    repeated.edges.insert(repeated.edges.end(), once.begin(), once.end());
  }
  Write("repeated-edges", Shuffled(repeated), noConflict);

  Graph both{50, {}};
  AddCompleteBipartite(both, 1, 3, 8);
  AddPath(both, 12, 25);
  for (const Edge& edge : std::vector<Edge>(both.edges)) both.Add(edge.second, edge.first);
  Write("both-directions", both, noConflict);

  Graph oddRepeated{9, {}};
  AddCycle(oddRepeated, 1, 9);
  for (const Edge& edge : std::vector<Edge>(oddRepeated.edges)) {
    oddRepeated.Add(edge.second, edge.first);
    oddRepeated.Add(edge.first, edge.second);
  }
  Write("odd-cycle-repeated-both-directions", oddRepeated, oddCycle);
}

// Components one after another from vertex 1: kind 0 a path, 1 a star, 2 a
// complete bipartite graph, 3 an even cycle, 4 an isolated vertex; sizes at
// random. With equalOnly every component has two sides of one size, with
// unequalOnly none has.
Graph ManyComponents(bool equalOnly, bool unequalOnly) {
  Graph graph{100, {}};
  int first = 1;
  while (first <= 100) {
    const int room = 101 - first;
    const int kind = random.Below(5);
    if (kind == 0 && room >= 2) {
      int length = 2 + random.Below(std::min(room, 12) - 1);
      if (equalOnly && length % 2 == 1) --length;
      if (unequalOnly && length % 2 == 0) --length;
      if (length < 2) continue;
      AddPath(graph, first, length);
      first += length;
    } else if (kind == 1 && room >= 4 && !equalOnly) {
      const int leaves = 2 + random.Below(std::min(room, 10) - 2);
      AddStar(graph, first, first + 1, leaves);
      first += leaves + 1;
    } else if (kind == 2 && room >= 4) {
      const int left = 1 + random.Below(std::min(room, 12) / 2);
      int right = equalOnly ? left : 1 + random.Below(std::min(room, 12) - left);
      if (unequalOnly && right == left) right = left + 1;
      if (left + right > room) continue;
      AddCompleteBipartite(graph, first, left, right);
      first += left + right;
    } else if (kind == 3 && room >= 4 && !unequalOnly) {
      const int length = 4 + 2 * random.Below(std::min(room, 12) / 2 - 1);
      AddCycle(graph, first, length);
      first += length;
    } else if (kind == 4 && !equalOnly) {
      ++first;
    } else if (equalOnly && room == 1) {
      // The last vertex cannot pair up: an even cycle's place for it.
      graph.vertexCount = 99;
      break;
    }
  }
  return graph;
}

// Several components that cannot be two-coloured, among others that can.
void SeveralConflicts() {
  Graph cycles{40, {}};
  AddCycle(cycles, 1, 5);
  AddPath(cycles, 6, 10);
  AddCycle(cycles, 16, 7);
  AddStar(cycles, 23, 24, 6);
  Write("two-odd-cycles", cycles, oddCycle, 2);
  Graph three{100, {}};
  AddCycle(three, 1, 3);
  AddCycle(three, 4, 9);
  AddCompleteBipartite(three, 13, 5, 6);
  AddCycle(three, 24, 31);
  AddPath(three, 55, 40);
  Write("three-odd-cycles-shuffled", Shuffled(three), oddCycle, 3);

  Graph loops{20, {}};
  AddPath(loops, 1, 8);
  loops.Add(4, 4);
  AddStar(loops, 9, 10, 6);
  loops.Add(12, 12);
  Write("two-self-loops", loops, selfLoop, 2);
  Write("two-self-loops-among-isolated", Graph{6, {{2, 2}, {5, 5}}}, selfLoop, 2);

  Graph mixed{12, {}};
  AddCycle(mixed, 1, 3);
  AddPath(mixed, 4, 7);
  mixed.Add(7, 7);
  Write("odd-cycle-beside-self-loop", mixed, oddCycle, 2);
  Graph reversed{10, {}};
  AddPath(reversed, 1, 5);
  reversed.Add(3, 3);
  AddCycle(reversed, 6, 5);
  Write("self-loop-beside-odd-cycle", reversed, oddCycle, 2);
}

void Components() {
  Write("many-components-mixed-shuffled", Shuffled(ManyComponents(false, false)), noConflict);
  Write("many-components-mixed", ManyComponents(false, false), noConflict);
  Write("many-components-equal-sides", Shuffled(ManyComponents(true, false)), noConflict);
  Write("many-components-unequal-sides", Shuffled(ManyComponents(false, true)), noConflict);
  Graph pairs{100, {}};
  for (int v = 1; v < 100; v += 2) pairs.Add(v, v + 1);
  Write("fifty-single-edges", Shuffled(pairs), noConflict);
  // The larger side holds the component's lowest vertex in one component
  // and not in the others: no one colour is right for the whole graph.
  Graph sides{12, {}};
  AddStar(sides, 1, 2, 3);
  AddPath(sides, 5, 3);
  AddStar(sides, 8, 9, 4);
  Write("larger-sides-on-both-colours", sides, noConflict);
}

void RandomGraphs() {
  std::vector<int> side;
  for (const int edgeCount : {30, 60, 100}) {
    Write("random-sparse-two-colourable", RandomTwoColourable(100, edgeCount, 0, side), noConflict);
  }
  for (const int edgeCount : {40, 90}) {
    Write("random-sparse-odd-cycle", RandomWithOddCycle(100, edgeCount), oddCycle);
  }
  for (const int percent : {30, 70}) {
    Write("random-dense-two-colourable", RandomTwoColourable(100, -1, percent, side), noConflict);
  }
  for (const int percent : {20, 60}) {
    Write("random-dense-odd-cycle", RandomAny(100, percent), oddCycle);
  }
  Write("random-small-two-colourable", RandomTwoColourable(12, 8, 0, side), noConflict);
  Write("random-small-odd-cycle", RandomWithOddCycle(12, 10), oddCycle);
}

void Largest() {
  // 10000 edge lines, the most the input may hold: the complete bipartite
  // 50 x 50 graph four times, in both directions.
  Graph bipartite{100, {}};
  AddCompleteBipartite(bipartite, 1, 50, 50);
  for (const Edge& edge : std::vector<Edge>(bipartite.edges))
    bipartite.Add(edge.second, edge.first);
  bipartite.edges.insert(bipartite.edges.end(), bipartite.edges.begin(), bipartite.edges.end());
  Write("most-edges-two-colourable", Shuffled(bipartite), noConflict);
  // Every pair in both directions and every self-loop: 9900 + 100 lines.
  Graph complete{100, {}};
  for (int a = 1; a <= 100; ++a) {
    for (int b = 1; b <= 100; ++b) complete.Add(a, b);
  }
  Write("most-edges-complete", Shuffled(complete), oddCycle);
  // 9999 lines of a two-colourable graph, then the one edge that closes an
  // odd cycle as the last of the 10000 lines: the answer needs every line.
  Graph sides{100, {}};
  AddCompleteBipartite(sides, 1, 50, 50);
  random.Shuffle(sides.edges);
  Graph last{100, {}};
  for (std::size_t i = 0; i < 9999; ++i) {
    const Edge& edge = sides.edges[i % sides.edges.size()];
    last.Add(edge.first, edge.second);
  }
  last.Add(1, 2);  // both on the side 1..50
  Write("most-edges-last-line-closes-odd-cycle", last, oddCycle);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: generate <folder for the .in files>\n";
    return 1;
  }
  folder = argv[1];
  SmallAndIsolated();
  PathsStarsComplete();
  Cycles();
  LoopsAndRepeats();
  SeveralConflicts();
  Components();
  RandomGraphs();
  Largest();
  return failed ? 1 : 0;
}
