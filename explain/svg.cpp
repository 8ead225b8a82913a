// explain/svg.cpp
#include "explain/svg.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "explain/text.h"

namespace explain {
namespace {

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
CHECKER_MESSAGE(textEitherSide, ", подходит любая доля", ", either side");

constexpr int rowStep = 34;
constexpr int columnStep = 110;
constexpr int cellMargin = 30;
constexpr int pageWidth = 1000;
// A wide character of the 12-pixel sans-serif font the titles are set in,
// so that a title's estimate errs towards a wider cell.
constexpr int glyphWidth = 7;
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

// A component's title: its number, the names of its two sides when it has
// them, and for a tie the contestant took no whole side of, that either side
// will do.
std::string CellTitle(std::size_t c, bool sides, bool either) {
  Text title;
  title << textComponentTitle << c + 1;
  if (sides) title << ": " << SideName(0) << " | " << SideName(1);
  if (either) title << textEitherSide;
  return title.Str();
}

// The characters of UTF-8 text: its bytes that do not continue one.
int GlyphCount(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char b) {
    return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
  }));
}

// What the picture shows, laid out: the cells of the components with their
// columns, each vertex's place and marks, and the edges drawn in their order.
struct Drawing {
  struct Cell {
    int x = 0, y = 0, width = 0, height = 0;
    // Whether the title names the two sides, and, for a tie the
    // contestant took no whole side of, that either will do.
    bool sides = false;
    bool either = false;
    std::vector<std::vector<int>> columns;
  };
  int height = 0;
  std::vector<Cell> cells;
  std::vector<Point> at;                     // vertex -> centre
  std::vector<int> columnOf;                 // vertex -> column in its cell
  std::vector<std::uint8_t> listed, toList;  // vertex -> mark
  std::vector<Edge> edges;                   // drawn, in the order drawn
  std::set<Edge> proof;
  bool onlyProof = false;
};

// Draw's steps.

// A component's cell, measured but not placed, and the side whose vertices a
// right answer lists: the side to take, or of a tie the side the contestant
// took whole; -1 when either will do.
Drawing::Cell MeasureCell(const GraphFacts& graph, const AnswerFacts& answer, std::size_t c,
                          int& ringed) {
  const Component& component = graph.components[c];
  Drawing::Cell cell;
  cell.columns = Columns(graph, component);
  std::size_t rows = 1;
  for (const auto& column : cell.columns) rows = std::max(rows, column.size());
  cell.sides = !component.oddCycle;
  ringed = component.taken;
  if (component.tie) ringed = TakenSide(graph, answer, c);
  cell.either = graph.twoColourable && component.tie && ringed < 0;
  // Wide enough for its columns and for its title.
  cell.width =
      std::max(cellMargin * 2 + columnStep * (static_cast<int>(cell.columns.size()) - 1) + 40,
               12 + glyphWidth * GlyphCount(CellTitle(c, cell.sides, cell.either)));
  cell.height = cellMargin + 20 + rowStep * static_cast<int>(rows);
  return cell;
}

// Each vertex of the placed cell: its centre, its column and whether a right
// answer lists it.
void PlaceVertices(Drawing& drawing, const GraphFacts& graph, const Drawing::Cell& cell,
                   int ringed) {
  for (std::size_t k = 0; k < cell.columns.size(); ++k) {
    for (std::size_t i = 0; i < cell.columns[k].size(); ++i) {
      const auto v = static_cast<std::size_t>(cell.columns[k][i]);
      drawing.at[v] = Point{cell.x + cellMargin + 20 + columnStep * static_cast<int>(k),
                            cell.y + cellMargin + 20 + rowStep * static_cast<int>(i)};
      drawing.columnOf[v] = static_cast<int>(k);
      drawing.toList[v] = graph.twoColourable && graph.sideOf[v] == ringed ? 1 : 0;
    }
  }
}

// The cells in rows, left to right, a new row where the page's width ends;
// then the picture's height.
void LayOutCells(Drawing& drawing, const GraphFacts& graph, const AnswerFacts& answer) {
  int x = 10;
  int y = headerHeight;
  int rowHeight = 0;
  for (std::size_t c = 0; c < graph.components.size(); ++c) {
    int ringed = -1;
    Drawing::Cell cell = MeasureCell(graph, answer, c, ringed);
    if (x + cell.width > pageWidth && x > 10) {
      x = 10;
      y += rowHeight + 10;
      rowHeight = 0;
    }
    cell.x = x;
    cell.y = y;
    PlaceVertices(drawing, graph, cell, ringed);
    x += cell.width + 10;
    rowHeight = std::max(rowHeight, cell.height);
    drawing.cells.push_back(std::move(cell));
  }
  drawing.height = y + rowHeight + 10;
}

void MarkListed(Drawing& drawing, const GraphFacts& graph, const AnswerFacts& answer) {
  for (const Listed& l : answer.listed) {
    if (l.value >= 1 && l.value <= graph.vertexCount) {
      drawing.listed[static_cast<std::size_t>(l.value)] = 1;
    }
  }
}

// The edges to draw, each once, in the order of their lower end: all of
// them, or of a graph with too many only the proof's.
void ChooseEdges(Drawing& drawing, const GraphFacts& graph, const AnswerFacts& answer) {
  drawing.proof = ProofEdges(graph, answer);
  drawing.onlyProof = graph.distinctEdges > drawnEdgesAtMost;
  const auto draw = [&drawing](int a, int b) {
    if (!drawing.onlyProof || drawing.proof.count(Ordered(a, b)) != 0) {
      drawing.edges.push_back(Ordered(a, b));
    }
  };
  for (int v = 1; v <= graph.vertexCount; ++v) {
    if (graph.selfLoop[static_cast<std::size_t>(v)] != 0) draw(v, v);
    for (const int u : graph.neighbours[static_cast<std::size_t>(v)]) {
      if (u > v) draw(v, u);
    }
  }
}

Drawing Draw(const GraphFacts& graph, const AnswerFacts& answer) {
  const auto n = static_cast<std::size_t>(graph.vertexCount);
  Drawing drawing;
  drawing.at.resize(n + 1);
  drawing.columnOf.assign(n + 1, 0);
  drawing.listed.assign(n + 1, 0);
  drawing.toList.assign(n + 1, 0);
  LayOutCells(drawing, graph, answer);
  MarkListed(drawing, graph, answer);
  ChooseEdges(drawing, graph, answer);
  return drawing;
}

// A vertex in the page's data: two base-36 digits.
void VertexCode(std::string& out, int v) {
  static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  out.push_back(digits[v / 36]);
  out.push_back(digits[v % 36]);
}

}  // namespace

std::string PictureElement(const GraphFacts& graph, const AnswerFacts& answer) {
  const Drawing drawing = Draw(graph, answer);
  Text out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"test-picture\" width=\"" << pageWidth
      << "\" height=\"" << drawing.height << "\" viewBox=\"0 0 " << pageWidth << " "
      << drawing.height << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
      << "<text x=\"10\" y=\"20\">" << textLegend << "</text>\n";
  if (drawing.onlyProof) {
    out << "<text class=\"only-proof\" x=\"10\" y=\"40\">" << textOnlyProof << drawing.proof.size()
        << textOf << graph.distinctEdges << ".</text>\n";
  }
  for (std::size_t c = 0; c < drawing.cells.size(); ++c) {
    const Drawing::Cell& cell = drawing.cells[c];
    out << "<rect class=\"component\" x=\"" << cell.x << "\" y=\"" << cell.y << "\" width=\""
        << cell.width << "\" height=\"" << cell.height
        << "\" fill=\"none\" stroke=\"#bbb\" rx=\"6\"/>\n<text x=\"" << cell.x + 6 << "\" y=\""
        << cell.y + 16 << "\" fill=\"#555\">" << CellTitle(c, cell.sides, cell.either)
        << "</text>\n";
  }
  for (const auto& [a, b] : drawing.edges) {
    const bool red = drawing.proof.count(Edge{a, b}) != 0;
    const Point p = drawing.at[static_cast<std::size_t>(a)];
    const Point q = drawing.at[static_cast<std::size_t>(b)];
    out << (red ? "<path class=\"edge proof\" stroke=\"#d00\" stroke-width=\"2.5\""
                : "<path class=\"edge\" stroke=\"#888\" stroke-width=\"1\"")
        << " fill=\"none\" data-ends=\"" << a << " " << b << "\" d=\"";
    if (a == b) {
      out << "M" << p.x - 8 << " " << p.y - 9 << " a9 9 0 1 1 16 0";
    } else if (p.x == q.x) {
      // Within one column: bent aside, so as not to run through the
      // vertices between.
      const int bend = std::min(90, 18 + std::abs(q.y - p.y) / 4);
      out << "M" << p.x << " " << p.y << " Q" << p.x - bend << " " << (p.y + q.y) / 2 << " " << q.x
          << " " << q.y;
    } else {
      out << "M" << p.x << " " << p.y << " L" << q.x << " " << q.y;
    }
    out << "\"/>\n";
  }
  for (int v = 1; v <= graph.vertexCount; ++v) {
    const auto i = static_cast<std::size_t>(v);
    const bool isListed = drawing.listed[i] != 0;
    const bool toList = drawing.toList[i] != 0;
    out << "<g class=\"vertex" << (isListed ? " listed" : "") << (toList ? " to-list" : "")
        << "\" data-vertex=\"" << v << "\" data-component=\"" << graph.componentOf[i] + 1
        << "\" data-column=\"" << drawing.columnOf[i] << "\"><circle cx=\"" << drawing.at[i].x
        << "\" cy=\"" << drawing.at[i].y << "\" r=\"" << radius << "\" fill=\""
        << (isListed ? "#345" : "#fff") << "\" stroke=\"" << (toList ? "#0a0" : "#345")
        << "\" stroke-width=\"" << (toList ? 4 : 1) << "\"/><text x=\"" << drawing.at[i].x
        << "\" y=\"" << drawing.at[i].y + 4 << "\" text-anchor=\"middle\" fill=\""
        << (isListed ? "#fff" : "#000") << "\">" << v << "</text></g>\n";
  }
  out << "</svg>\n";
  return out.Str();
}

// An XML declaration may stand only at the start of a document, so a page takes PictureElement
// instead.
std::string PictureFile(const GraphFacts& graph, const AnswerFacts& answer) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + PictureElement(graph, answer);
}

std::string PictureData(const GraphFacts& graph, const AnswerFacts& answer) {
  const Drawing drawing = Draw(graph, answer);
  std::string out = std::to_string(drawing.height) + ";";
  for (std::size_t c = 0; c < drawing.cells.size(); ++c) {
    const Drawing::Cell& cell = drawing.cells[c];
    out += (c == 0 ? "" : "/") + std::to_string(cell.x) + "," + std::to_string(cell.y) + "," +
           std::to_string(cell.width) + "," + std::to_string(cell.height) + "," +
           (cell.sides ? "s" : "") + (cell.either ? "e" : "");
    for (const auto& column : cell.columns) {
      out += ",";
      for (const int v : column) VertexCode(out, v);
    }
  }
  out += ";";
  for (const auto& [a, b] : drawing.edges) {
    VertexCode(out, a);
    VertexCode(out, b);
  }
  out += ";";
  for (const auto& [a, b] : drawing.proof) {
    VertexCode(out, a);
    VertexCode(out, b);
  }
  for (const auto* marks : {&drawing.listed, &drawing.toList}) {
    out += ";";
    for (int v = 1; v <= graph.vertexCount; ++v) {
      if ((*marks)[static_cast<std::size_t>(v)] != 0) VertexCode(out, v);
    }
  }
  out += ";";
  if (drawing.onlyProof) out += std::to_string(graph.distinctEdges);
  return out;
}

std::string PictureTexts() {
  Text out;
  out << "data-legend=\"" << textLegend << "\" data-only-proof=\"" << textOnlyProof
      << "\" data-of=\"" << textOf << "\" data-component=\"" << textComponentTitle
      << "\" data-sides=\": " << SideName(0) << " | " << SideName(1) << "\" data-either=\""
      << textEitherSide << "\"";
  return out.Str();
}

}  // namespace explain
