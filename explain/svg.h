// explain/svg.h: the picture of a test. Each component is drawn in a cell of
// a grid: a two-coloured one with its two sides in two columns, one with an
// odd cycle in columns of distance from that cycle. The contestant's listed
// vertices are filled, the vertices a right answer lists are ringed in
// green (of a component whose sides are equal, the side the contestant took
// whole; without one, the title says that either side will do), and the
// edges that prove the verdict (an odd cycle, a self-loop, a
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

// The same picture as compact data, which the page draws as that element
// when the test's explanation is opened (explain/page.cpp): fields split by
// ";": the height; the components' cells, split by "/", each "x,y,width,
// height,marks" ("s" the title names the sides, "e" either side will do) and
// its columns of vertices; the edges drawn, in their order; the proof's
// edges; the listed vertices; the vertices to be listed; and, when only the
// proof is drawn, the number of distinct edges. A vertex is two base-36
// digits, an edge its two ends, the lower first.
std::string PictureData(const GraphFacts& graph, const AnswerFacts& answer);

// The picture's texts in the page's language, as the attributes the page's
// script draws them from.
std::string PictureTexts();

}  // namespace explain
