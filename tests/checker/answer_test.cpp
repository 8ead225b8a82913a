/*
 * Runs the whole checker inside the test process on files held by a fake host, and compares its
 * exit code and comment with what is expected. Judge resets the run, adds the three names' setup,
 * then does start-up and judging under Observe, which hands back the outcome. Fixed cases pin the
 * order in which the checker looks at things. The random test builds a graph and an answer, and
 * takes the expected outcome from a separate reference judge.
 */
#include "checker/answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "checklib/start_up.h"
#include "tests/support/cp866_text.h"
#include "tests/support/fake_host.h"
#include "tests/support/reference.h"

namespace {

// One whole run in this process: start-up on "in out ans", then the judge.
Outcome Judge(const std::string& input, const std::string& output) {
  ResetRun();
  Host().AddFile("in", input);
  Host().AddFile("out", output);
  Host().commandLine = "in out ans";
  return Observe([] {
    StartUp();
    RunChecker();
  });
}

// Both files are bad here: the input starts with no number and the output's line has 256
// characters. The output's error must win, which shows that its first line is read first.
TEST(CheckAnswer, FirstLineIsReadBeforeTheInputIsTouched) {
  const Outcome outcome = Judge("bad input", std::string(256, 'Y'));
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.comment, "Слишком длинная строка во входном файле");
}

// The triangle 1-2-3 and the self-loop at 1 both make "YES" the right word, so the numbers after
// "NO" play no part.
TEST(CheckAnswer, ConflictIsJudgedOnTheFirstLineAlone) {
  EXPECT_EQ(Judge("3 1 2 2 3 3 1", "YES\r\n \t\n").exitCode, 0);
  const Outcome no = Judge("1 1 1", "NO\n1 1");
  EXPECT_EQ(no.exitCode, 1);
  EXPECT_EQ(no.comment, "\"NO\" вместо \"YES\"");
}

TEST(CheckAnswer, RepeatedNumberIsAWrongAnswerAsSoonAsItIsRead) {
  // 1-2 and the lone 3 need two numbers; "1 1" would pass every side test.
  const Outcome repeat = Judge("3 1 2", "NO\n2\n1 1 garbage");
  EXPECT_EQ(repeat.exitCode, 1);
  EXPECT_EQ(repeat.comment, "Вершина 1 указана в ответе дважды");
  // -5 is no vertex of this graph, yet the comment is about the repeat, so the range must not be
  // reported first.
  EXPECT_EQ(Judge("3 1 2", "NO\n2\n-5 -5").comment, "Вершина -5 указана в ответе дважды");
}

// The reference judge's verdict and comment (tests/support/reference.h), as
// a run shows them.
void ExpectTheReferenceJudgement(const std::string& input, const std::string& output) {
  SCOPED_TRACE(output);
  const reference::Ending ending = reference::Judge(input, output);
  const Outcome outcome = Judge(input, output);
  EXPECT_EQ(outcome.exitCode, ending.verdict);
  EXPECT_EQ(outcome.comment, Glyphs(ending.comment));
}

// Puts a random separator before each number and one after the last, so an empty list still gives
// one run of blanks.
std::string Spaced(const std::vector<int>& numbers, std::mt19937& random) {
  // Both draws below take the remainder by 7, the length of this table; the two must change
  // together.
  static const char* const separators[] = {" ", "\t", "\n", "\r\n", "  \n\n", "\r", " \t\r\n"};
  std::string text;
  for (int number : numbers) {
    text += separators[random() % 7];
    text += std::to_string(number);
  }
  return text + separators[random() % 7];
}

TEST(CheckAnswer, AgreesWithAnIndependentJudgementOnRandomGraphs) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 400; ++round) {
    // The first 300 rounds have 0 to 11 vertices, the last 100 have 0 to 100.
    const int n = static_cast<int>(random() % (round < 300 ? 12 : 101));
    std::vector<int> colour(static_cast<std::size_t>(n + 1));
    for (int& c : colour) c = static_cast<int>(random() % 2);
    std::vector<std::pair<int, int>> edges;
    const int edgeCount =
        n == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(2 * n + 1));
    // About three rounds in four keep just the edges that join different colours, which also drops
    // self-loops, so the graph stays two-colourable. The others keep every edge drawn.
    const bool allowConflict = random() % 4 == 0;
    for (int e = 0; e < edgeCount; ++e) {
      const int a = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      const int b = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      if (allowConflict ||
          colour[static_cast<std::size_t>(a)] != colour[static_cast<std::size_t>(b)]) {
        edges.emplace_back(a, b);
      }
    }
    std::string input = std::to_string(n) + "\n";
    for (auto [a, b] : edges) input += std::to_string(a) + " " + std::to_string(b) + "\n";
    const reference::Colouring colouring = reference::Colour(n, edges);
    SCOPED_TRACE(input);

    if (colouring.conflict) {
      ExpectTheReferenceJudgement(input, "YES\n" + Spaced({}, random));
      ExpectTheReferenceJudgement(input, "NO\n0");
      continue;
    }
    std::vector<int> list;
    for (std::size_t c = 0; c < colouring.side0.size(); ++c) {
      const auto& s0 = colouring.side0[c];
      const auto& s1 = colouring.side1[c];
      // On a tie either side is a right answer, so one is picked at random.
      const auto& larger = s0.size() > s1.size()   ? s0
                           : s1.size() > s0.size() ? s1
                                                   : (random() % 2 ? s0 : s1);
      list.insert(list.end(), larger.begin(), larger.end());
    }
    std::shuffle(list.begin(), list.end(), random);
    const std::string head = "NO" + std::string(random() % 2 ? "\r\n" : "\n");
    const auto listed = [&](const std::vector<int>& numbers) {
      // The count goes in front as one more number: {3, 1} becomes 2, 3, 1, with random blanks
      // around them.
      std::vector<int> all{static_cast<int>(numbers.size())};
      all.insert(all.end(), numbers.begin(), numbers.end());
      return head + Spaced(all, random);
    };
    const std::string right = listed(list);
    // Checks the reference itself against the list built here; without it, two judges sharing a
    // mistake would still agree.
    ASSERT_EQ(reference::Judge(input, right).verdict, 0);
    ExpectTheReferenceJudgement(input, right);
    // The list is empty only for n = 0, and the remainder by its size below needs at least one
    // element.
    if (list.empty()) continue;

    // Change one number: a repeat, any vertex, or a number outside the graph.
    const std::size_t at = random() % list.size();
    const int outside[] = {0, n + 1, 101, 150, 300, -1, 32767, -32768};
    std::vector<int> changed = list;
    switch (random() % 3) {
      case 0:
        // This can draw the same number again and leave the answer right, as can the next case, so
        // the verdict is asked of the reference and not assumed to be wrong.
        changed[at] = list[random() % list.size()];
        break;
      case 1:
        changed[at] = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
        break;
      default:
        changed[at] = outside[random() % 8];
    }
    ExpectTheReferenceJudgement(input, listed(changed));
  }
}

}  // namespace
