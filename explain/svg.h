// explain/svg.h: the picture of a test. Each component is drawn in a cell of
// a grid: a two-coloured one with its two sides in two columns, one with an
// odd cycle in columns of distance from that cycle. The contestant's listed
// vertices are filled, the vertices a right answer lists are ringed in
// green, and the edges that prove the verdict (an odd cycle, a self-loop, a
// path between two listed vertices of opposite sides) are red.
//
// Every vertex is a <g class="vertex"> with data-vertex, data-component (from
// 1), data-column (0 and 1 for the two sides, the distance from the cycle
// otherwise), and its circle; every edge drawn has class "edge", or "edge
// proof" when red, and data-ends "u v" with u <= v.
#pragma once

#include <string>

#include "explain/analysis.h"

namespace explain {

// Past this many distinct edges only the red ones are drawn, and the picture
// says so.
constexpr int drawnEdgesAtMost = 500;

// The <svg> element alone, for a page.
std::string PictureElement(const GraphFacts& graph, const AnswerFacts& answer);

// A whole SVG file.
std::string PictureFile(const GraphFacts& graph, const AnswerFacts& answer);

}  // namespace explain
