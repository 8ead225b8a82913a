// Writes the secret tests of the package into the folder named by its one
// argument: <name>.in for every test, the same bytes on every run and every
// machine (one fixed seed, a generator of its own, no library
// distributions). Each test says whether its graph can be two-coloured, and
// the graph is checked against that before it is written.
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

// A two-colourable random graph, then one edge inside a side of one
// component: that edge closes an odd cycle.
Graph RandomWithOddCycle(int n, int edgeCount) {
  std::vector<int> side;
  Graph graph = RandomTwoColourable(n, edgeCount, 0, side);
  // Joins the two ends of a path a - c - b (both on one side) once more.
  const Edge first =
      graph.edges[static_cast<std::size_t>(random.Below(static_cast<int>(graph.edges.size())))];
  for (const Edge& other : graph.edges) {
    if (other.first == first.first && other.second != first.second) {
      graph.Add(first.second, other.second);
      return graph;
    }
    if (other.second == first.second && other.first != first.first) {
      graph.Add(first.first, other.first);
      return graph;
    }
  }
  graph.Add(first.first, first.first);
  return graph;
}

bool IsTwoColourable(const Graph& graph) {
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(graph.vertexCount) + 1);
  for (const Edge& edge : graph.edges) {
    if (edge.first == edge.second) return false;
    neighbours[static_cast<std::size_t>(edge.first)].push_back(edge.second);
    neighbours[static_cast<std::size_t>(edge.second)].push_back(edge.first);
  }
  std::vector<int> colour(neighbours.size(), -1);
  for (int start = 1; start <= graph.vertexCount; ++start) {
    if (colour[static_cast<std::size_t>(start)] >= 0) continue;
    colour[static_cast<std::size_t>(start)] = 0;
    std::vector<int> queue{start};
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const int v = queue[next];
      for (const int w : neighbours[static_cast<std::size_t>(v)]) {
        int& c = colour[static_cast<std::size_t>(w)];
        if (c < 0) {
          c = 1 - colour[static_cast<std::size_t>(v)];
          queue.push_back(w);
        } else if (c == colour[static_cast<std::size_t>(v)]) {
          return false;
        }
      }
    }
  }
  return true;
}

enum class Colourable { colourableYes, colourableNo };

std::string folder;
int testCount = 0;
bool failed = false;

void Write(const std::string& name, const Graph& graph, Colourable expected,
           const char* lineEnd = "\n") {
  if (IsTwoColourable(graph) != (expected == Colourable::colourableYes)) {
    std::cerr << name << ": the graph is not what the test is meant to hold\n";
    failed = true;
    return;
  }
  std::string text = std::to_string(graph.vertexCount) + lineEnd;
  for (const Edge& edge : graph.edges) {
    text += std::to_string(edge.first) + " " + std::to_string(edge.second) + lineEnd;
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

constexpr Colourable yes = Colourable::colourableYes;
constexpr Colourable no = Colourable::colourableNo;

void SmallAndIsolated() {
  Write("no-vertices", Graph{0, {}}, yes);
  Write("single-vertex", Graph{1, {}}, yes);
  Write("two-isolated", Graph{2, {}}, yes);
  Write("isolated-100", Graph{100, {}}, yes);
  Write("single-edge", Graph{2, {{1, 2}}}, yes);
  Write("edge-and-isolated", Graph{3, {{2, 3}}}, yes);
}

void PathsStarsComplete() {
  Graph path{100, {}};
  AddPath(path, 1, 100);
  Write("path-100", path, yes);
  Graph shortPath{100, {}};
  AddPath(shortPath, 1, 99);
  Write("path-99-shuffled", Shuffled(shortPath), yes);
  Graph star{100, {}};
  AddStar(star, 1, 2, 99);
  Write("star-centre-1", star, yes);
  Write("star-shuffled", Shuffled(star), yes);
  Graph complete{100, {}};
  AddCompleteBipartite(complete, 1, 50, 50);
  Write("complete-bipartite-50x50", complete, yes);
  Graph uneven{100, {}};
  AddCompleteBipartite(uneven, 1, 30, 70);
  Write("complete-bipartite-30x70-shuffled", Shuffled(uneven), yes);
}

void Cycles() {
  Graph triangle{3, {}};
  AddCycle(triangle, 1, 3);
  Write("triangle", triangle, no);
  for (const int length : {5, 51, 99}) {
    Graph cycle{length == 99 ? 100 : length, {}};
    AddCycle(cycle, 1, length);
    Write("odd-cycle-" + std::to_string(length), Shuffled(cycle), no);
  }
  // Two-colourable components first, the odd cycle in the last one.
  Graph late{30, {}};
  AddPath(late, 1, 10);
  AddStar(late, 11, 12, 5);
  AddCycle(late, 17, 7);
  Write("odd-cycle-in-last-component", late, no);
  Graph square{4, {}};
  AddCycle(square, 1, 4);
  Write("even-cycle-4", square, yes);
  Graph even{100, {}};
  AddCycle(even, 1, 100);
  Write("even-cycle-100-shuffled", Shuffled(even), yes);
}

void LoopsAndRepeats() {
  Write("self-loop-alone", Graph{1, {{1, 1}}}, no);
  Write("self-loop-among-isolated", Graph{5, {{3, 3}}}, no);
  Graph forest{60, {}};
  AddPath(forest, 1, 20);
  AddStar(forest, 21, 22, 15);
  forest.Add(40, 40);
  Write("self-loop-in-forest", Shuffled(forest), no);

  Graph repeated{40, {}};
  AddPath(repeated, 1, 15);
  AddStar(repeated, 16, 17, 10);
  const std::vector<Edge> once = repeated.edges;
  for (int copy = 0; copy < 3; ++copy) {
    repeated.edges.insert(repeated.edges.end(), once.begin(), once.end());
  }
  Write("repeated-edges", Shuffled(repeated), yes);

  Graph both{50, {}};
  AddCompleteBipartite(both, 1, 3, 8);
  AddPath(both, 12, 25);
  for (const Edge& edge : std::vector<Edge>(both.edges)) both.Add(edge.second, edge.first);
  Write("both-directions", both, yes);

  Graph oddRepeated{9, {}};
  AddCycle(oddRepeated, 1, 9);
  for (const Edge& edge : std::vector<Edge>(oddRepeated.edges)) {
    oddRepeated.Add(edge.second, edge.first);
    oddRepeated.Add(edge.first, edge.second);
  }
  Write("odd-cycle-repeated-both-directions", oddRepeated, no);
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

void Components() {
  Write("many-components-mixed-shuffled", Shuffled(ManyComponents(false, false)), yes);
  Write("many-components-mixed", ManyComponents(false, false), yes);
  Write("many-components-equal-sides", Shuffled(ManyComponents(true, false)), yes);
  Write("many-components-unequal-sides", Shuffled(ManyComponents(false, true)), yes);
  Graph pairs{100, {}};
  for (int v = 1; v < 100; v += 2) pairs.Add(v, v + 1);
  Write("fifty-single-edges", Shuffled(pairs), yes);
}

void RandomGraphs() {
  std::vector<int> side;
  for (const int edgeCount : {30, 60, 100}) {
    Write("random-sparse-two-colourable", RandomTwoColourable(100, edgeCount, 0, side), yes);
  }
  for (const int edgeCount : {40, 90}) {
    Write("random-sparse-odd-cycle", RandomWithOddCycle(100, edgeCount), no);
  }
  for (const int percent : {30, 70}) {
    Write("random-dense-two-colourable", RandomTwoColourable(100, -1, percent, side), yes);
  }
  for (const int percent : {20, 60}) {
    Write("random-dense-odd-cycle", RandomAny(100, percent), no);
  }
  Write("random-small-two-colourable", RandomTwoColourable(12, 8, 0, side), yes);
  Write("random-small-odd-cycle", RandomWithOddCycle(12, 10), no);
}

void Largest() {
  // 10000 edge lines, the most the input may hold: the complete bipartite
  // 50 x 50 graph four times, in both directions.
  Graph bipartite{100, {}};
  AddCompleteBipartite(bipartite, 1, 50, 50);
  for (const Edge& edge : std::vector<Edge>(bipartite.edges))
    bipartite.Add(edge.second, edge.first);
  bipartite.edges.insert(bipartite.edges.end(), bipartite.edges.begin(), bipartite.edges.end());
  Write("most-edges-two-colourable", Shuffled(bipartite), yes);
  // Every pair in both directions and every self-loop: 9900 + 100 lines.
  Graph complete{100, {}};
  for (int a = 1; a <= 100; ++a) {
    for (int b = 1; b <= 100; ++b) complete.Add(a, b);
  }
  Write("most-edges-complete", Shuffled(complete), no);
}

void WindowsLineEnds() {
  const char* crLf = "\r\n";
  Write("crlf-no-vertices", Graph{0, {}}, yes, crLf);
  Write("crlf-isolated", Graph{4, {}}, yes, crLf);
  std::vector<int> side;
  Write("crlf-two-colourable", RandomTwoColourable(100, 80, 0, side), yes, crLf);
  Write("crlf-odd-cycle", RandomWithOddCycle(60, 50), no, crLf);
  Graph star{20, {}};
  AddStar(star, 1, 2, 19);
  Write("crlf-star", star, yes, crLf);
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
  Components();
  RandomGraphs();
  Largest();
  WindowsLineEnds();
  return failed ? 1 : 0;
}
