/*
 * Runs the checker's start-up and judgement in this process on texts held in memory, and compares
 * exit code and comment with what is due. The first tests fix the order of judgement with texts
 * that hold two faults at once, where the reported one shows which was met first. The random test
 * builds graphs and answers, and takes its expected verdicts from Solve and IsRightList, which
 * share no code with the checker. Judge calls ResetRun before it adds its two files, so it can be
 * called many times in one test.
 */
#include "checker/answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "checklib/start_up.h"
#include "tests/support/fake_host.h"

namespace {

// One whole run in this process: start-up on "in out ans", then the judge.
Outcome Judge(const std::string& input, const std::string& output) {
  ResetRun();
  Host().AddFile("in", input);
  Host().AddFile("out", output);
  // The command line names "ans" too, though no such file is added: the judgement here rests on
  // the input and the output alone.
  Host().commandLine = "in out ans";
  return Observe([] {
    StartUp();
    RunChecker();
  });
}

// Both files are bad. The exit code is 2, for the output's overlong line, and not the 5 that
// unreadable input gives, so the output's line was read first.
TEST(CheckAnswer, FirstLineIsReadBeforeTheInputIsTouched) {
  const Outcome outcome = Judge("bad input", std::string(256, 'Y'));
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.comment, "Слишком длинная строка во входном файле");
}

// Edges 1-2, 2-3, 3-1 close an odd cycle, so YES is right, and blanks after it do no harm. In the
// second run the list after NO plays no part in the comment.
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
  // -5 is no vertex of the graph, yet the repeat is what gets reported, so the first -5 must not
  // end the run.
  EXPECT_EQ(Judge("3 1 2", "NO\n2\n-5 -5").comment, "Вершина -5 указана в ответе дважды");
}

// An independent judgement: breadth-first colouring, then set checks.
struct Truth {
  bool conflict = false;
  // side[0][c] and side[1][c] are the two sides of one component c, counted from 0.
  std::vector<std::vector<int>> side[2];  // per component
};

// Expects edge ends in 1..n. A self-loop puts v into its own list, so v meets its own colour and
// sets the conflict.
Truth Solve(int n, const std::vector<std::pair<int, int>>& edges) {
  std::vector<std::vector<int>> next(static_cast<std::size_t>(n + 1));
  for (auto [a, b] : edges) {
    next[static_cast<std::size_t>(a)].push_back(b);
    next[static_cast<std::size_t>(b)].push_back(a);
  }
  Truth truth;
  std::vector<int> colour(static_cast<std::size_t>(n + 1), -1);
  for (int start = 1; start <= n; ++start) {
    if (colour[static_cast<std::size_t>(start)] >= 0) continue;
    // Both sides get an entry even when one stays empty, as for a lone vertex, so that the same
    // index fits both.
    truth.side[0].emplace_back();
    truth.side[1].emplace_back();
    std::queue<int> queue;
    queue.push(start);
    // A vertex is coloured when it is queued, not when taken, so repeated edges can't list it
    // twice.
    colour[static_cast<std::size_t>(start)] = 0;
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop();
      const int c = colour[static_cast<std::size_t>(v)];
      truth.side[c].back().push_back(v);
      for (int u : next[static_cast<std::size_t>(v)]) {
        int& cu = colour[static_cast<std::size_t>(u)];
        if (cu < 0) {
          cu = 1 - c;
          queue.push(u);
        } else if (cu == c) {
          truth.conflict = true;
        }
      }
    }
  }
  return truth;
}

// Whether the list takes exactly a larger side of every component.
bool IsRightList(const Truth& truth, const std::vector<int>& list) {
  const std::set<int> chosen(list.begin(), list.end());
  // The set drops repeats, so a smaller size means a number was given twice.
  if (chosen.size() != list.size()) return false;
  // Counts the chosen numbers found in some component. With n = 3, edge 1-2 and the list 1 3 101,
  // each component passes, but covered is 2 and chosen holds 3, so the list is refused.
  std::size_t covered = 0;
  for (std::size_t c = 0; c < truth.side[0].size(); ++c) {
    const auto& s0 = truth.side[0][c];
    const auto& s1 = truth.side[1][c];
    const auto taken = [&](const std::vector<int>& side) {
      return static_cast<std::size_t>(
          std::count_if(side.begin(), side.end(), [&](int v) { return chosen.count(v) > 0; }));
    };
    const std::size_t t0 = taken(s0), t1 = taken(s1);
    const std::size_t larger = std::max(s0.size(), s1.size());
    // A side must be taken whole and the other left alone. The size test stops the empty side of a
    // lone vertex from passing when nothing is taken; with equal sides either one passes.
    const bool whole0 = t0 == s0.size() && t1 == 0 && s0.size() == larger;
    const bool whole1 = t1 == s1.size() && t0 == 0 && s1.size() == larger;
    if (!whole0 && !whole1) return false;
    covered += t0 + t1;
  }
  return covered == chosen.size();
}

// Puts a random separator before each number and one after the last, so an empty list gives a
// single separator.
std::string Spaced(const std::vector<int>& numbers, std::mt19937& random) {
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
    // The first 300 rounds have 0 to 11 vertices, the rest up to 100.
    const int n = static_cast<int>(random() % (round < 300 ? 12 : 101));
    std::vector<int> colour(static_cast<std::size_t>(n + 1));
    for (int& c : colour) c = static_cast<int>(random() % 2);
    std::vector<std::pair<int, int>> edges;
    // Without vertices there must be no edges, or the draws below would divide by zero.
    const int edgeCount = n == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(2 * n + 1));
    const bool allowConflict = random() % 4 == 0;
    for (int e = 0; e < edgeCount; ++e) {
      const int a = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      const int b = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
      // Edges between different planted colours keep the graph two-colourable and drop self-loops.
      // About one round in four keeps every edge drawn.
      if (allowConflict || colour[static_cast<std::size_t>(a)] != colour[static_cast<std::size_t>(b)]) {
        edges.emplace_back(a, b);
      }
    }
    std::string input = std::to_string(n) + "\n";
    for (auto [a, b] : edges) input += std::to_string(a) + " " + std::to_string(b) + "\n";
    const Truth truth = Solve(n, edges);
    SCOPED_TRACE(input);

    if (truth.conflict) {
      EXPECT_EQ(Judge(input, "YES\n" + Spaced({}, random)).exitCode, 0);
      EXPECT_EQ(Judge(input, "NO\n0").exitCode, 1);
      continue;
    }
    std::vector<int> list;
    for (std::size_t c = 0; c < truth.side[0].size(); ++c) {
      const auto& s0 = truth.side[0][c];
      const auto& s1 = truth.side[1][c];
      const auto& larger = s0.size() > s1.size() ? s0 : s1.size() > s0.size() ? s1 : (random() % 2 ? s0 : s1);
      list.insert(list.end(), larger.begin(), larger.end());
    }
    std::shuffle(list.begin(), list.end(), random);
    const std::string head = "NO" + std::string(random() % 2 ? "\r\n" : "\n");
    const auto listed = [&](const std::vector<int>& numbers) {
      std::vector<int> all{static_cast<int>(numbers.size())};
      all.insert(all.end(), numbers.begin(), numbers.end());
      return head + Spaced(all, random);
    };
    ASSERT_TRUE(IsRightList(truth, list));
    EXPECT_EQ(Judge(input, listed(list)).exitCode, 0);
    // Only a graph without vertices has an empty list, and there is no place in it to change.
    if (list.empty()) continue;

    // Change one number: a repeat, any vertex, or a number outside the graph.
    const std::size_t at = random() % list.size();
    // As n is at most 100, all eight lie outside 1..n.
    const int outside[] = {0, n + 1, 101, 150, 300, -1, 32767, -32768};
    std::vector<int> changed = list;
    switch (random() % 3) {
      case 0:
        changed[at] = list[random() % list.size()];
        break;
      case 1:
        changed[at] = 1 + static_cast<int>(random() % static_cast<unsigned>(n));
        break;
      default:
        changed[at] = outside[random() % 8];
    }
    SCOPED_TRACE(listed(changed));
    // A change can leave the list right: a number may be replaced by itself, or 1 by 2 where 1-2
    // is a whole component. So IsRightList decides, not the kind of change.
    EXPECT_EQ(Judge(input, listed(changed)).exitCode, IsRightList(truth, changed) ? 0 : 1);
  }
}

}  // namespace
