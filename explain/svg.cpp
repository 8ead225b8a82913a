// explain/svg.cpp
#include "explain/svg.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "explain/text.h"

namespace explain {
namespace {

// Draws a test's graph as SVG text. PictureElement first passes over the components, where Columns
// arranges the vertices and each gets its point, and only then writes, since the picture's height
// and the edges need the finished layout. ProofEdges supplies the set that decides which edges are
// red and, in a large graph, which are drawn at all. Output order is painting order: frames,
// edges, then vertices on top of the line ends. Components count from 0 in the code and from 1 in
// the picture.
CHECKER_MESSAGE(textLegend,
                "Залиты: перечисленные участником; в зелёном кольце: "
                "те, что надо перечислить; красным: доказательство.",
                "Filled: listed by the contestant; ringed in green: to be listed; "
                "red: the proof.");
CHECKER_MESSAGE(textOnlyProof,
                "Рёбер больше 500: нарисованы только рёбра "
                "доказательства, их ",
                "Over 500 edges: only the edges of the proof are drawn, ");
CHECKER_MESSAGE(textOf, " из ", " of ");
CHECKER_MESSAGE(textComponentTitle, "Компонента ", "Component ");

constexpr int rowStep = 34;
constexpr int columnStep = 110;
constexpr int cellMargin = 30;
constexpr int pageWidth = 1000;
// Leaves room for the legend at 20 and the note on edges at 40.
constexpr int headerHeight = 56;
constexpr int radius = 12;

struct Point {
  int x = 0;
  int y = 0;
};

using Edge = std::pair<int, int>;

// One form for an undirected edge, so that 3-7 and 7-3 are the same member of the set.
Edge Ordered(int a, int b) { return a < b ? Edge{a, b} : Edge{b, a}; }

// The columns of a component: its two sides, or the layers of distance from
// its odd cycle, the cycle first in its own order.
std::vector<std::vector<int>> Columns(const GraphFacts& graph, const Component& component) {
  // A lone vertex still gets both columns, one of them empty.
  if (!component.oddCycle) return {component.side[0], component.side[1]};
  std::vector<std::vector<int>> columns{component.cycle};
  // -1 marks a vertex not reached yet. The search starts from the whole cycle at once, so a
  // distance is counted from the nearest cycle vertex.
  std::vector<int> distance(static_cast<std::size_t>(graph.vertexCount) + 1, -1);
  std::deque<int> queue;
  for (const int v : component.cycle) {
    distance[static_cast<std::size_t>(v)] = 0;
    queue.push_back(v);
  }
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    for (const int u : graph.neighbours[static_cast<std::size_t>(v)]) {
      if (distance[static_cast<std::size_t>(u)] >= 0) continue;
      const int d = distance[static_cast<std::size_t>(v)] + 1;
      distance[static_cast<std::size_t>(u)] = d;
      // Distances leave the queue in rising order, so d is at most one past the last column and
      // one new column is enough.
      if (columns.size() <= static_cast<std::size_t>(d)) columns.emplace_back();
      columns[static_cast<std::size_t>(d)].push_back(u);
      queue.push_back(u);
    }
  }
  // Column 0 is left out: sorting it would break up the cycle's order, which keeps successive
  // vertices in adjacent rows.
  for (std::size_t k = 1; k < columns.size(); ++k) std::sort(columns[k].begin(), columns[k].end());
  return columns;
}

// The red edges: every odd component's cycle, or the path between the two
// listed vertices of opposite sides.
std::set<Edge> ProofEdges(const GraphFacts& graph, const AnswerFacts& answer) {
  std::set<Edge> proof;
  for (const Component& component : graph.components) {
    const std::vector<int>& cycle = component.cycle;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
      // The remainder closes the cycle: with 5 vertices, i = 4 joins the last to the first. A
      // cycle of one vertex gives an edge from it to itself, the self-loop.
      proof.insert(Ordered(cycle[i], cycle[(i + 1) % cycle.size()]));
    }
  }
  if (answer.fault == Fault::bothSides) {
    const std::vector<int> path =
        ShortestPath(graph, answer.listed[answer.first].value, answer.listed[answer.second].value);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) proof.insert(Ordered(path[i], path[i + 1]));
  }
  return proof;
}

}  // namespace

std::string PictureElement(const GraphFacts& graph, const AnswerFacts& answer) {
  const auto n = static_cast<std::size_t>(graph.vertexCount);
  std::vector<Point> at(n + 1);
  std::vector<int> columnOf(n + 1, 0);
  struct Cell {
    int x, y, width, height;
  };
  std::vector<Cell> cells;
  int x = 10;
  int y = headerHeight;
  int rowHeight = 0;
  for (const Component& component : graph.components) {
    const auto columns = Columns(graph, component);
    std::size_t rows = 1;
    for (const auto& column : columns) rows = std::max(rows, column.size());
    // Two columns give 60 + 110 + 40 = 210: the first centre lies 50 from the left edge and the
    // last 50 from the right.
    const int width = cellMargin * 2 + columnStep * (static_cast<int>(columns.size()) - 1) + 40;
    const int height = cellMargin + 20 + rowStep * static_cast<int>(rows);
    // Cells 210 wide start at 10, 230, 450 and 670; the next would end at 1100, past 1000, and
    // wraps. The test on x keeps a cell that already starts a row from wrapping again.
    if (x + width > pageWidth && x > 10) {
      x = 10;
      y += rowHeight + 10;
      rowHeight = 0;
    }
    cells.push_back(Cell{x, y, width, height});
    for (std::size_t k = 0; k < columns.size(); ++k) {
      for (std::size_t i = 0; i < columns[k].size(); ++i) {
        const auto v = static_cast<std::size_t>(columns[k][i]);
        at[v] = Point{x + cellMargin + 20 + columnStep * static_cast<int>(k),
                      y + cellMargin + 20 + rowStep * static_cast<int>(i)};
        columnOf[v] = static_cast<int>(k);
      }
    }
    x += width + 10;
    rowHeight = std::max(rowHeight, height);
  }
  // With no components this is 56 + 0 + 10 = 66.
  const int totalHeight = y + rowHeight + 10;

  std::set<std::int32_t> listed;
  for (const Listed& l : answer.listed) listed.insert(l.value);
  const std::set<Edge> proof = ProofEdges(graph, answer);
  const bool onlyProof = graph.distinctEdges > drawnEdgesAtMost;

  Text out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"test-picture\" width=\"" << pageWidth
      << "\" height=\"" << totalHeight << "\" viewBox=\"0 0 " << pageWidth << " " << totalHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
      << "<text x=\"10\" y=\"20\">" << textLegend << "</text>\n";
  if (onlyProof) {
    out << "<text class=\"only-proof\" x=\"10\" y=\"40\">" << textOnlyProof << proof.size()
        << textOf << graph.distinctEdges << ".</text>\n";
  }
  for (std::size_t c = 0; c < cells.size(); ++c) {
    const Cell& cell = cells[c];
    out << "<rect class=\"component\" x=\"" << cell.x << "\" y=\"" << cell.y << "\" width=\""
        << cell.width << "\" height=\"" << cell.height
        << "\" fill=\"none\" stroke=\"#bbb\" rx=\"6\"/>\n<text x=\"" << cell.x + 6 << "\" y=\""
        << cell.y + 16 << "\" fill=\"#555\">" << textComponentTitle << c + 1;
    if (!graph.components[c].oddCycle) {
      out << ": " << SideName(0) << " | " << SideName(1);
    }
    out << "</text>\n";
  }
  const auto drawEdge = [&](int a, int b) {
    const bool red = proof.count(Ordered(a, b)) != 0;
    if (onlyProof && !red) return;
    const Point p = at[static_cast<std::size_t>(a)];
    const Point q = at[static_cast<std::size_t>(b)];
    out << (red ? "<path class=\"edge proof\" stroke=\"#d00\" stroke-width=\"2.5\""
                : "<path class=\"edge\" stroke=\"#888\" stroke-width=\"1\"")
        << " fill=\"none\" data-ends=\"" << std::min(a, b) << " " << std::max(a, b) << "\" d=\"";
    if (a == b) {
      // The arc starts and ends just outside the circle, 8 * 8 + 9 * 9 = 145 against 12 * 12 =
      // 144, and bulges upwards.
      out << "M" << p.x - 8 << " " << p.y - 9 << " a9 9 0 1 1 16 0";
    } else if (p.x == q.x) {
      // Within one column: bent aside, so as not to run through the
      // vertices between.
      const int bend = std::min(90, 18 + std::abs(q.y - p.y) / 4);
      // Adjacent rows, 34 apart, bend by 18 + 8 = 26; from 288 apart the cap of 90 holds. The
      // curve strays half as far as its control point, so at most 45, within the 50 left of the
      // first column.
      out << "M" << p.x << " " << p.y << " Q" << p.x - bend << " " << (p.y + q.y) / 2 << " " << q.x
          << " " << q.y;
    } else {
      out << "M" << p.x << " " << p.y << " L" << q.x << " " << q.y;
    }
    out << "\"/>\n";
  };
  for (int v = 1; v <= graph.vertexCount; ++v) {
    if (graph.selfLoop[static_cast<std::size_t>(v)] != 0) drawEdge(v, v);
    for (const int u : graph.neighbours[static_cast<std::size_t>(v)]) {
      // Each edge is taken from its smaller end, so that finding it from both ends does not draw
      // it twice.
      if (u > v) drawEdge(v, u);
    }
  }
  for (int v = 1; v <= graph.vertexCount; ++v) {
    const auto i = static_cast<std::size_t>(v);
    const Component& component = graph.components[static_cast<std::size_t>(graph.componentOf[i])];
    const bool isListed = listed.count(v) != 0;
    // When the graph cannot be two-coloured nothing is ringed, not even in its two-coloured
    // components, since the right answer then lists no vertices. In a tie only the side in taken
    // is ringed.
    const bool toList = graph.twoColourable && graph.sideOf[i] == component.taken;
    out << "<g class=\"vertex" << (isListed ? " listed" : "") << (toList ? " to-list" : "")
        << "\" data-vertex=\"" << v << "\" data-component=\"" << graph.componentOf[i] + 1
        << "\" data-column=\"" << columnOf[i] << "\"><circle cx=\"" << at[i].x << "\" cy=\""
        << at[i].y << "\" r=\"" << radius << "\" fill=\"" << (isListed ? "#345" : "#fff")
        << "\" stroke=\"" << (toList ? "#0a0" : "#345") << "\" stroke-width=\"" << (toList ? 4 : 1)
        << "\"/><text x=\"" << at[i].x << "\" y=\"" << at[i].y + 4
        << "\" text-anchor=\"middle\" fill=\"" << (isListed ? "#fff" : "#000") << "\">" << v
        << "</text></g>\n";
  }
  out << "</svg>\n";
  return out.Str();
}

// An XML declaration may stand only at the start of a document, so a page takes PictureElement
// instead.
std::string PictureFile(const GraphFacts& graph, const AnswerFacts& answer) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + PictureElement(graph, answer);
}

}  // namespace explain
