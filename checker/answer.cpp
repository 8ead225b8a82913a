// checker/answer.cpp
#include "checker/answer.h"

#include "checker/graph.h"
#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/verdict.h"
#include "numfmt/int_to_text.h"

namespace {

// The contestant's first line, exactly as read.
ShortString answerWord;
// The sum over the components of their larger side's size, and the count
// the contestant gives.
std::uint16_t expectedCount;
std::int16_t listedCount;
// What was accepted, set just before an accepted answer's Finish.
ShortString acceptedAnswer;

// The words of the answer, the same in every language.
constexpr ShortString textYes = Cp866("YES");
constexpr ShortString textNo = Cp866("NO");
CHECKER_MESSAGE(textInsteadQuoted, "\" вместо \"", "\" instead of \"");
// Count, then the expected count: "The count is 2, not 3".
CHECKER_MESSAGE(textWrongCount, "Неверное количество вершин ", "The count is ");
CHECKER_MESSAGE(textInsteadOf, " вместо ", ", not ");
CHECKER_MESSAGE(textBothSides, "В ответе есть вершины из пересечения долей",
                "The answer has vertices from both sides of one component");
CHECKER_MESSAGE(textNotInGraph, "В ответе есть вершины не принадлежащие графу",
                "The answer has vertices that are not in the graph");
CHECKER_MESSAGE(textVertex, "Вершина ", "Vertex ");
CHECKER_MESSAGE(textListedTwice, " указана в ответе дважды", " is listed twice in the answer");

// A set of every value a 16-bit integer can take: the numbers the
// contestant lists, vertices or not.
class NumberSet {
 public:
  // Adds the number; false when it was a member already.
  bool Include(std::int16_t n) {
    const unsigned i = Index(n);
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if ((words[i / 64] & bit) != 0) return false;
    words[i / 64] |= bit;
    ++count;
    return true;
  }
  // The sets given are sides, which hold vertices 1..maxVertices only.
  bool SharesWith(const VertexSet& vertices) const {
    for (int v = 1; v <= maxVertices; ++v) {
      if (vertices.Contains(v) && Contains(static_cast<std::int16_t>(v))) return true;
    }
    return false;
  }
  void Remove(const VertexSet& vertices) {
    for (int v = 1; v <= maxVertices; ++v) {
      if (!vertices.Contains(v) || !Contains(static_cast<std::int16_t>(v))) continue;
      const unsigned i = Index(static_cast<std::int16_t>(v));
      words[i / 64] &= ~(std::uint64_t{1} << (i % 64));
      --count;
    }
  }
  bool IsEmpty() const { return count == 0; }

 private:
  static unsigned Index(std::int16_t n) { return static_cast<unsigned>(n + 32768); }
  bool Contains(std::int16_t n) const {
    const unsigned i = Index(n);
    return ((words[i / 64] >> (i % 64)) & 1) != 0;
  }

  std::uint64_t words[65536 / 64] = {};
  unsigned count = 0;
};

// '"' + line + '" вместо "' + word + '"', cut to 255 bytes.
ShortString LineInsteadOf(const ShortString& word) {
  return Cp866("\"") + answerWord + textInsteadQuoted + word + '"';
}

// Colours the loaded graph, then judges the first line, the count and the
// listed vertices.
[[noreturn]] void CheckAnswer() {
  if (ColourGraphFindsConflict()) {
    if (answerWord == textYes) {
      acceptedAnswer = textYes;
      Finish(verdictOk, ShortString());
    }
    Finish(verdictWrongAnswer, LineInsteadOf(textYes));
  }
  if (!(answerWord == textNo)) Finish(verdictWrongAnswer, LineInsteadOf(textNo));

  expectedCount = 0;
  for (int c = 1; c <= componentCount; ++c) {
    expectedCount += sideSize[c][0] > sideSize[c][1] ? sideSize[c][0] : sideSize[c][1];
  }

  listedCount = outputReader.ReadInt16();
  if (listedCount != expectedCount) {
    Finish(verdictWrongAnswer, textWrongCount + IntToText(listedCount, 0) + textInsteadOf +
                                   IntToText(expectedCount, 0));
  }

  // Static: 8 KiB is more than a stack frame should carry, and one run judges
  // once.
  static NumberSet chosen;
  chosen = NumberSet();
  for (int i = 0; i < listedCount; ++i) {
    const std::int16_t n = outputReader.ReadInt16();
    // A repeat cannot be part of a right answer: K numbers with a repeat
    // cannot cover the K vertices of the larger sides.
    if (!chosen.Include(n)) {
      Finish(verdictWrongAnswer, textVertex + IntToText(n, 0) + textListedTwice);
    }
  }

  for (int c = 1; c <= componentCount; ++c) {
    if (chosen.SharesWith(sideSet[c][0]) && chosen.SharesWith(sideSet[c][1])) {
      Finish(verdictWrongAnswer, textBothSides);
    }
    chosen.Remove(sideSet[c][0]);
    chosen.Remove(sideSet[c][1]);
  }

  if (chosen.IsEmpty()) {
    acceptedAnswer = textNo + ' ' + IntToText(expectedCount, 0);
    Finish(verdictOk, ShortString());
  }
  Finish(verdictWrongAnswer, textNotInGraph);
}

}  // namespace

ShortString AcceptedAnswer() { return acceptedAnswer; }

void RunChecker() {
  answerWord = outputReader.ReadLine();
  outputReader.SkipBlanks();
  LoadGraph();
  CheckAnswer();
}
