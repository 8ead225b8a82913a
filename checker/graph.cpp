// checker/graph.cpp
#include "checker/graph.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "numfmt/int_to_text.h"

std::uint16_t vertexCount;
std::uint8_t adjacent[maxVertices + 1][maxVertices + 1];
std::uint16_t componentCount;
VertexSet sideSet[maxVertices + 1][2];
std::uint16_t sideSize[maxVertices + 1][2];
VertexSet unvisited;

namespace {

CHECKER_MESSAGE(textVertexCount, "Число вершин ", "Vertex count ");
CHECKER_MESSAGE(textCountRange, " вне диапазона 0..100", " out of range 0..100");
CHECKER_MESSAGE(textVertexNumber, "Номер вершины ", "Vertex number ");
CHECKER_MESSAGE(textNumberRange, " вне диапазона 1..100", " out of range 1..100");

bool InSet(int member) { return member >= 0 && member <= VertexSet::highest; }

// An edge end, which must lie within the model's 1..100.
int ReadVertex() {
  const int v = inputReader.ReadInt16();
  if (v < 1 || v > maxVertices) {
    inputReader.ReportError(verdictFail, textVertexNumber + IntToText(v, 0) + textNumberRange);
  }
  return v;
}

}  // namespace

void VertexSet::MakeEmpty() { *this = VertexSet(); }

void VertexSet::Include(int member) {
  if (InSet(member)) bytes[member / 8] |= static_cast<std::uint8_t>(1u << (member % 8));
}

void VertexSet::Exclude(int member) {
  if (InSet(member)) bytes[member / 8] &= static_cast<std::uint8_t>(~(1u << (member % 8)));
}

bool VertexSet::Contains(int member) const {
  return InSet(member) && ((bytes[member / 8] >> (member % 8)) & 1) != 0;
}

void VertexSet::FillRange(int n) {
  MakeEmpty();
  for (int m = 1; m <= n; ++m) Include(m);
}

VertexSet VertexSet::Intersection(const VertexSet& other) const {
  VertexSet result;
  for (int i = 0; i < 13; ++i) result.bytes[i] = bytes[i] & other.bytes[i];
  return result;
}

VertexSet VertexSet::Difference(const VertexSet& other) const {
  VertexSet result;
  for (int i = 0; i < 13; ++i)
    result.bytes[i] = bytes[i] & static_cast<std::uint8_t>(~other.bytes[i]);
  return result;
}

bool VertexSet::IsEmpty() const {
  for (std::uint8_t b : bytes) {
    if (b != 0) return false;
  }
  return true;
}

void LoadGraph() {
  const int n = inputReader.ReadInt16();
  if (n < 0 || n > maxVertices) {
    inputReader.ReportError(verdictFail, textVertexCount + IntToText(n, 0) + textCountRange);
  }
  vertexCount = static_cast<std::uint16_t>(n);
  for (auto& row : adjacent) {
    for (auto& flag : row) flag = 0;
  }
  while (!inputReader.AtEndAfterBlanks()) {
    const int a = ReadVertex();
    const int b = ReadVertex();
    adjacent[a][b] = 1;
    adjacent[b][a] = 1;
  }
}

namespace {

// Colours v on the side, then its uncoloured neighbours, in ascending order,
// on the other side; answers whether a conflict was found.
bool ColourComponentFindsConflict(std::uint16_t v, std::uint8_t side) {
  const std::uint16_t c = componentCount;
  unvisited.Exclude(v);
  sideSet[c][side].Include(v);
  ++sideSize[c][side];
  const std::uint16_t last = vertexCount;
  for (std::uint16_t u = 1; u <= last; ++u) {
    if (adjacent[v][u] == 0) continue;
    if (unvisited.Contains(u) &&
        ColourComponentFindsConflict(u, static_cast<std::uint8_t>(1 - side))) {
      return true;
    }
    if (sideSet[c][side].Contains(u)) return true;
  }
  return false;
}

}  // namespace

bool ColourGraphFindsConflict() {
  componentCount = 0;
  for (int c = 0; c <= maxVertices; ++c) {
    for (int s = 0; s < 2; ++s) {
      sideSet[c][s].MakeEmpty();
      sideSize[c][s] = 0;
    }
  }
  unvisited.FillRange(vertexCount);
  for (std::uint16_t v = 1; v <= vertexCount; ++v) {
    if (!unvisited.Contains(v)) continue;
    ++componentCount;
    if (ColourComponentFindsConflict(v, 0)) return true;
  }
  return false;
}
