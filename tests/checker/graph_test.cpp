/*
 * Loads small graphs from a fake input file, colours them and checks the components, their two
 * sides and the reported conflict. The graph code leaves its results in globals, so Colour resets
 * the run, opens the input, loads and colours in that order, and Sides then turns the globals into
 * text that is easy to compare. Other tests cover the set type beneath the sides and the failures
 * of loading.
 */
#include "checker/graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/run.h"
#include "tests/support/fake_host.h"

namespace {

// The component's sides as text: "{1 3}{2}".
std::string Sides(int c) {
  std::string text;
  for (int s = 0; s < 2; ++s) {
    text += '{';
    for (int v = 1; v <= vertexCount; ++v) {
      // Looks at vertices 1 to vertexCount only; a stray member beyond them shows up in the count
      // that Colour makes.
      if (!sideSet[c][s].Contains(v)) continue;
      if (text.back() != '{') text += ' ';
      text += std::to_string(v);
    }
    text += '}';
  }
  return text;
}

struct Colouring {
  bool conflict;
  std::vector<std::string> components;
};

Colouring Colour(const std::string& input) {
  ResetRun();
  Host().AddFile("in", input);
  inputReader.Open(ShortString("in"), roleInput);
  LoadGraph();
  // The colouring runs here, before the loop reads componentCount and the sides it fills.
  Colouring result{ColourGraphFindsConflict(), {}};
  for (int c = 1; c <= componentCount; ++c) {
    result.components.push_back(Sides(c));
    for (int s = 0; s < 2; ++s) {
      int members = 0;
      // Counts over the set's full range, so a member that Sides would not print still makes the
      // sizes differ.
      for (int v = 0; v <= VertexSet::highest; ++v) members += sideSet[c][s].Contains(v);
      EXPECT_EQ(sideSize[c][s], members);
    }
  }
  return result;
}

TEST(VertexSet, MembersOutsideTheRangeAreNeverStored) {
  VertexSet set;
  for (const int m : {-1, 104, 255, 256, 1000, -32768}) {
    set.Include(m);
    EXPECT_FALSE(set.Contains(m));
  }
  // Catches a number that was cut to a byte and stored as another, such as 256 as 0; it has to
  // come before 0 is included.
  EXPECT_TRUE(set.IsEmpty());
  set.Include(0);
  set.Include(103);
  EXPECT_TRUE(set.Contains(0) && set.Contains(103));
  set.Exclude(103);
  set.Exclude(200);
  EXPECT_FALSE(set.Contains(103));
  EXPECT_TRUE(set.Contains(0));

  VertexSet range;
  range.FillRange(103);
  EXPECT_TRUE(range.Contains(1) && range.Contains(103) && !range.Contains(0));
  // Filling replaces the old members: after 1..103, a fill up to 0 leaves nothing.
  range.FillRange(0);
  EXPECT_TRUE(range.IsEmpty());
  range.FillRange(5);
  VertexSet odd;
  for (const int m : {1, 3, 5, 7}) odd.Include(m);
  // With 1..5 and {1, 3, 5, 7}, the intersection is {1, 3, 5} and the difference {2, 4}.
  const VertexSet both = range.Intersection(odd);
  const VertexSet rest = range.Difference(odd);
  EXPECT_TRUE(both.Contains(1) && both.Contains(5) && !both.Contains(7) && !both.Contains(2));
  EXPECT_TRUE(rest.Contains(2) && rest.Contains(4) && !rest.Contains(1) && !rest.Contains(7));
}

TEST(Colouring, ComponentsAndSides) {
  struct Case {
    std::string input;
    bool conflict;
    std::vector<std::string> components;
  };
  // The expected texts also fix the order of the search. In the triangle, 3 lands beside 1 because
  // it is reached through 2, not straight from 1. In the case with 6 vertices, the conflict in the
  // second component ends the colouring, so vertex 6 gets no component. Ends such as 99 in a graph
  // of 3 vertices load, but join no side.
  const Case cases[] = {
      {"0", false, {}},
      {"3\n1 2\n2 3\n", false, {"{1 3}{2}"}},
      {"3 1 2", false, {"{1}{2}", "{3}{}"}},
      {"3 1 2 2 3 1 3", true, {"{1 3}{2}"}},
      {"1 1 1", true, {"{1}{}"}},
      {"5 3 1 3 2 4 5", false, {"{1 2}{3}", "{4}{5}"}},
      {"6 1 2 3 4 4 5 5 3 6 6", true, {"{1}{2}", "{3 5}{4}"}},
      {"4 1 2 2 1 1 2 3 4 4 3", false, {"{1}{2}", "{3}{4}"}},
      {"3 1 2 1 99 100 3", false, {"{1}{2}", "{3}{}"}},
      {"2\r\n\r\n1\t2\r\n\n  \t", false, {"{1}{2}"}},
      {"4 4 1 1 3 3 2", false, {"{1 2}{3 4}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Colouring colouring = Colour(c.input);
    EXPECT_EQ(colouring.conflict, c.conflict);
    EXPECT_EQ(colouring.components, c.components);
  }
}

TEST(Colouring, SideSizesCountTheSides) {
  // The edges 1-2, 1-3, 1-4 and 5-6 leave 7 alone, giving sides of 1 and 3, 1 and 1, and 1 and 0.
  Colour("7 1 2 1 3 1 4 5 6");
  ASSERT_EQ(componentCount, 3);
  EXPECT_EQ(sideSize[1][0], 1);
  EXPECT_EQ(sideSize[1][1], 3);
  EXPECT_EQ(sideSize[2][0], 1);
  EXPECT_EQ(sideSize[2][1], 1);
  EXPECT_EQ(sideSize[3][0], 1);
  EXPECT_EQ(sideSize[3][1], 0);
  EXPECT_TRUE(unvisited.IsEmpty());
}

TEST(LoadGraph, InputBeyondTheModelIsACheckerFailureOfTheInput) {
  struct Case {
    std::string input;
    std::string comment;
  };
  // Vertex numbers are held to 1..100 whatever n is, and an odd count of ends fails as an early
  // end of file.
  const Case cases[] = {
      {"101", "Число вершин 101 вне диапазона 0..100 (in)"},
      {"-1", "Число вершин -1 вне диапазона 0..100 (in)"},
      {"5 1 0", "Номер вершины 0 вне диапазона 1..100 (in)"},
      {"5 101 1", "Номер вершины 101 вне диапазона 1..100 (in)"},
      {"5 -7 1", "Номер вершины -7 вне диапазона 1..100 (in)"},
      {"5 1 2 3", "Неожиданный конец файла, ожидалось целое число (in)"},
      {"5 1 40000", "Слишком большое число (ожидалось Integer) (in)"},
      {"", "Неожиданный конец файла, ожидалось целое число (in)"},
      {"5 1 2,", "Вместо \"2,\" ожидалось целое число (in)"},
  };
  // Alone, and followed by blanks enough for numbers to be parsed in place.
  for (const std::string after : {"", "\r\n                "}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c.input + after));
      ResetRun();
      Host().AddFile("in", c.input + after);
      inputReader.Open(ShortString("in"), roleInput);
      const Outcome outcome = Observe(LoadGraph);
      EXPECT_EQ(outcome.exitCode, 5);
      EXPECT_EQ(outcome.comment, c.comment);
    }
  }
}

// The path 1-2-...-100 is the longest that 100 vertices allow; odd vertices fall on one side and
// even ones on the other, 50 each.
TEST(Colouring, DeepestPathStaysWithinTheModel) {
  std::string input = "100";
  for (int v = 1; v < 100; ++v) input += " " + std::to_string(v) + " " + std::to_string(v + 1);
  const Colouring colouring = Colour(input);
  EXPECT_FALSE(colouring.conflict);
  ASSERT_EQ(componentCount, 1);
  EXPECT_EQ(sideSize[1][0], 50);
  EXPECT_EQ(sideSize[1][1], 50);
}

}  // namespace
