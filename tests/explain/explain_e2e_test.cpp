// checker-explain, built, run in a temporary directory: its verdict against
// checker-kattis's on the shared cases, the explanation of every fault, the
// folder mode on a Kattis and a Polygon layout, with links, and the tool's
// own faults.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generated/checker_programs.h"
#include "tests/e2e/convention_cases.h"
#include "tests/e2e/process_runner.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/support/convention_model.h"

namespace {

// build/bin/checker-explain and build/bin/checker-kattis, as the record has them.
const std::string explainProgram = std::string(checkerProgramDir) + "/checker-explain";
const std::string kattisProgram =
    std::string(checkerProgramDir) + "/" + convention_model::ProgramName(Program::kattis);

// Runs the tool with the given directory as its working directory, which is what lets the cases
// below name their files as plain in.txt or out.txt. The program path goes in front as argv[0], so
// args holds only what a user would type.
RunResult Explain(const std::vector<std::string>& args, const std::string& directory) {
  std::vector<std::string> argv{explainProgram};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, directory, ConsoleKind::none);
}

// Text without a line feed comes back whole: find gives npos, which substr takes as "to the end".
// The line feed itself is dropped, so a caller comparing with a file's line has to put it back.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A run in the directory that reads and writes nothing of it: what it shows
// and its exit code, the directory's files the same before and after.
void ExpectRun(const TempDir& dir, const std::vector<std::string>& args, int exitCode,
               const std::string& stdOut, const std::string& stdErr) {
  const auto before = FilesUnder(dir.Path());
  const RunResult result = Explain(args, dir.Path());
  EXPECT_EQ(result.exitCode, exitCode);
  EXPECT_EQ(result.stdOut, stdOut);
  EXPECT_EQ(result.stdErr, stdErr);
  EXPECT_EQ(FilesUnder(dir.Path()), before);
}

// The tool's own fault: exit code 2 and one line on standard error, "checker-explain: "
// and the fault, and no file written.
void ExpectToolFault(const TempDir& dir, const std::vector<std::string>& args,
                     const std::string& fault) {
  ExpectRun(dir, args, 2, "", "checker-explain: " + fault + "\n");
}

// What follows "Where it goes wrong: ".
std::string FaultPart(const std::string& text) {
  // The part runs to the end of the output, not to the end of the line, so comparing it for
  // equality also proves that nothing is printed after the fault.
  const std::string mark = "Where it goes wrong: ";
  const std::size_t at = text.find(mark);
  // The placeholder equals none of the expected faults, so output without the mark fails as a
  // plain mismatch instead of as an exception from substr.
  return at == std::string::npos ? "(no fault part)" : text.substr(at + mark.size());
}

class SharedCaseTest : public ::testing::TestWithParam<VerdictCase> {};

// The first line is the judgement message checker-kattis writes, in either
// language, and the exit code tells accepted from not; nothing is written.
TEST_P(SharedCaseTest, VerdictIsTheJudgesInBothLanguages) {
  const VerdictCase& c = GetParam();
  const CaseFiles files(c);
  std::filesystem::create_directory(files.dir.File("feedback"));
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "english" : "russian");
    const auto before = FilesUnder(files.dir.Path());
    const RunResult explained = Explain(
        {"in.txt", "out.txt", "ans.txt", "--lang", english ? "en" : "ru"}, files.dir.Path());
    EXPECT_EQ(FilesUnder(files.dir.Path()), before);
    EXPECT_EQ(explained.stdErr, "");
    EXPECT_EQ(explained.exitCode, c.verdict == 0 ? 0 : 1);
    if (!english) {
      EXPECT_EQ(FirstLine(explained.stdOut),
                convention_model::StatusLine(c.verdict, CommentText(c)));
    }
    // No output to give checker-kattis: the judge's own missing file.
    if (!c.output) {
      if (english) {
        EXPECT_EQ(FirstLine(explained.stdOut), "PE Presentation error Missing file out.txt");
      }
      continue;
    }

    std::vector<std::string> argv{kattisProgram, "in.txt", "ans.txt", "feedback"};
    if (english) argv.push_back("english");
    RunProgram(argv, files.dir.Path(), ConsoleKind::none, {},
               {StandardInput::Kind::file, files.dir.File("out.txt"), ""});
    std::string message;
    ASSERT_TRUE(files.dir.Read("feedback/judgemessage.txt", message));
    EXPECT_EQ(FirstLine(explained.stdOut) + "\n", message);
  }
}

// GoogleTest makes this part of the test's name, so a case name must be unique and hold only
// letters, digits and underscores.
std::string SharedCaseName(const ::testing::TestParamInfo<VerdictCase>& run) {
  return run.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedCaseTest, ::testing::ValuesIn(VerdictCases()),
                         SharedCaseName);

struct ExplanationCase {
  std::string name;
  std::string input;
  std::string output;
  // Also decides the expected exit code: exactly "ok" means 0, anything else 1.
  std::string verdict;  // the first line
  // Compared up to the last byte of the output, so it includes the final line feed and the lines
  // about components or paths that follow the first sentence.
  std::string fault;    // what follows "Where it goes wrong: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExplanationCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const ExplanationCase& c, std::ostream* out) { *out << c.name; }

// Components ({1, 2}, {3}) and ({4}, {5}): side A of each is taken.
const std::string twoParts = "5\n1 3\n2 3\n4 5\n";
const std::string rightOfTwoParts = "NO\n3\n1 2 4\n";
const std::string triangle = "3\n1 2\n2 3\n3 1\n";
// The triangle 1 2 3 makes the answer YES; 4 and 5 hang from vertex 3. The edge 4 5 comes first,
// so the odd cycle is not what the file begins with.
const std::string triangleWithTail = "5\n4 5\n1 2\n2 3\n3 1\n3 4\n";

const std::vector<ExplanationCase> explanationCases = {
    {"accepted", twoParts, "NO\n3\n1 2 4\n", "ok", "nowhere, the answer is right.\n"},
    {"first_line_not_an_answer", twoParts, "NO \n3\n1 2 4\n",
     "WA Wrong answer \"NO \" instead of \"NO\"",
     "the first line must be exactly \"NO\", but it is \"NO \".\n"},
    {"first_line_escaped", triangleWithTail, std::string("YES\0\r\n", 6),
     "WA Wrong answer \"YES \" instead of \"YES\"",
     "the first line must be exactly \"YES\", but it is \"YES\\x00\".\n"},
    {"no_for_odd_cycle", triangleWithTail, "NO\n2\n1 3\n",
     "WA Wrong answer \"NO\" instead of \"YES\"",
     "the answer is NO, but the graph has an odd cycle or a self-loop (the proof above): it "
     "cannot be two-coloured.\n"},
    {"yes_for_two_coloured", twoParts, "YES\n", "WA Wrong answer \"YES\" instead of \"NO\"",
     "the answer is YES, but the graph can be two-coloured, every edge joins side A and side B:\n"
     "  Component 1: side A (2): 1 2; side B (1): 3\n"
     "  Component 2: side A (1): 4; side B (1): 5\n"},
    {"wrong_count_missed_component", twoParts, "NO\n2\n1 2\n",
     "WA Wrong answer The count is 2, not 3",
     "the count is 2, but it must be 3.\n"
     "  Component 1: should take side A (its size 2), of the component's vertices listed: 2.\n"
     "  Component 2: either side will do (each of size 1), of the component's vertices listed: "
     "0.\n"},
    // A component whose sides are equal is never blamed for the side taken.
    {"wrong_count_tie_taken", "6\n1 2\n3 4\n3 5\n", "NO\n3\n2 4 6\n",
     "WA Wrong answer The count is 3, not 4",
     "the count is 3, but it must be 4.\n"
     "  Component 1: either side will do (each of size 1), the contestant took side B.\n"
     "  Component 2: should take side B (its size 2), of the component's vertices listed: 1.\n"
     "  Component 3: should take side A (its size 1), of the component's vertices listed: 1.\n"},
    // A repeat is found at once, while the numbers are read: before a token
    // after it that is no number, and not before one ahead of it.
    {"repeat_before_not_a_number", twoParts, "NO\n3\n1 1 x\n",
     "WA Wrong answer Vertex 1 is listed twice in the answer",
     "vertex 1 is listed twice: at place 1 (line 3, column 1) and at place 2 (line 3, column "
     "3).\n"},
    {"not_a_number_without_repeat", twoParts, "NO\n3\n3 1 x\n",
     "PE Presentation error Instead of \"x\" an integer was expected",
     "cannot read the listed number at place 3 (line 3, column 5): \"x\" is not an integer.\n"},
    {"count_not_a_number", twoParts, "NO\nthree\n",
     "PE Presentation error Instead of \"three\" an integer was expected",
     "the count cannot be read (line 2, column 1): \"three\" is not an integer.\n"},
    {"listed_twice", twoParts, "NO\n3\n1\n  1 4\n",
     "WA Wrong answer Vertex 1 is listed twice in the answer",
     "vertex 1 is listed twice: at place 1 (line 3, column 1) and at place 2 (line 4, column "
     "3).\n"},
    {"both_sides", "4\n1 2\n2 3\n3 4\n", "NO\n2\n1 4\n",
     "WA Wrong answer The answer has vertices from both sides of one component",
     "component 1 has listed vertices on both sides: vertex 1 (side A, line 3, column 1) and "
     "vertex 4 (side B, line 3, column 3).\n"
     "  A path of odd length joins them, so they are on opposite sides: 1 2 3 4.\n"},
    {"not_in_graph", twoParts, "NO\n3\n1 2 6\n",
     "WA Wrong answer The answer has vertices that are not in the graph",
     "6 (listed at place 3 (line 3, column 5)) is not a vertex of the graph: the vertices are "
     "1..5.\n"},
    {"listed_too_big", twoParts, "NO\n3\n1 2 40000\n",
     "PE Presentation error Number too big (Integer expected)",
     "cannot read the listed number at place 3 (line 3, column 5): 40000 is outside "
     "-32768..32767.\n"},
    {"listed_missing", twoParts, "NO\n3\n1 2\n",
     "PE Presentation error Unexpected end of file, an integer expected",
     "cannot read the listed number at place 3 (line 4, column 1): the file ends where an integer "
     "is "
     "expected.\n"},
    {"extra_text", twoParts, "NO\n3\n1 2 4\n\n  thanks!\n",
     "PE Presentation error Extra information in the output file",
     "the answer is right, but more text follows (line 5, column 3): \"thanks!\".\n"},
    {"first_line_too_long", twoParts, std::string(300, 'N') + "\n",
     "PE Presentation error Line too long in the input file",
     "the first line is longer than 255 bytes (line 1, column 256).\n"},
    {"broken_input", "3\n1 2\n2 x\n", "NO\n",
     "FAIL Instead of \"x\" an integer was expected (in.txt)",
     "the test input is broken (see above): the judge fails.\n"},
};

class ExplanationTest : public ::testing::TestWithParam<ExplanationCase> {};

TEST_P(ExplanationTest, NamesTheFaultWithItsEvidence) {
  const ExplanationCase& c = GetParam();
  const TempDir dir;
  dir.Write("in.txt", c.input);
  dir.Write("out.txt", c.output);
  // No answer file is passed: the tool works out the right answer from the graph, so the
  // explanation rests on the input and the output alone.
  const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
  // A broken test input counts as a verdict too (FAIL) and exits with 1, not with the 2 of a wrong
  // call.
  EXPECT_EQ(result.exitCode, c.verdict == "ok" ? 0 : 1);
  EXPECT_EQ(FirstLine(result.stdOut), c.verdict);
  EXPECT_EQ(FaultPart(result.stdOut), c.fault) << result.stdOut;
}

std::string ExplanationCaseName(const ::testing::TestParamInfo<ExplanationCase>& run) {
  return run.param.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, ExplanationTest, ::testing::ValuesIn(explanationCases),
                         ExplanationCaseName);

TEST(Explanation, WholeTextOfAWrongCount) {
  const TempDir dir;
  dir.Write("in.txt", twoParts);
  dir.Write("out.txt", "NO\n2\n1 2\n");
  const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
  EXPECT_EQ(
      result.stdOut,
      "WA Wrong answer The count is 2, not 3\n"
      "\n"
      "The test: vertices 5, edge lines read 3, distinct edges 3, components 2, "
      "self-loops 0.\n"
      "\n"
      "The right answer: NO, with the count 3.\n"
      "  Component 1: side A (2): 1 2; side B (1): 3; taken: side A.\n"
      "  Component 2: side A (1): 4; side B (1): 5; taken: side A (the sides are equal: "
      "either will do).\n"
      "  One right output:\n"
      "    NO\n"
      "    3\n"
      "    1 2 4\n"
      "\n"
      "The contestant's answer as read:\n"
      "  The first line: \"NO\"\n"
      "  The count: 2\n"
      "  Listed (2): 1 2\n"
      "  The judge stopped at the count.\n"
      "\n"
      "Where it goes wrong: the count is 2, but it must be 3.\n"
      "  Component 1: should take side A (its size 2), of the component's vertices listed: 2.\n"
      "  Component 2: either side will do (each of size 1), of the component's vertices listed: "
      "0.\n");
}

// What follows "The contestant's answer as read:\n", in either language, up
// to the blank line.
std::string AnswerAsRead(const std::string& text) {
  for (const std::string heading :
       {"\nThe contestant's answer as read:\n", "\nОтвет участника, как он прочитан:\n"}) {
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) continue;
    const std::size_t start = at + heading.size();
    return text.substr(start, text.find("\n\n", start) + 1 - start);
  }
  return "(no answer part)";
}

// The list is read on past where the judge stopped, as far as it reads as
// numbers up to the count, its first 100 shown; where the judge stopped
// and why is marked.
TEST(Explanation, TheAnswerAsReadHoldsTheWholeList) {
  std::string hundredAndTwenty;
  for (int v = 1; v <= 120; ++v) hundredAndTwenty += std::to_string(v) + " ";
  std::string firstHundred;
  for (int v = 1; v <= 100; ++v) firstHundred += (v == 1 ? "" : " ") + std::to_string(v);
  const struct {
    std::string input;
    std::string output;
    std::string english;
    std::string russian;
  } cases[] = {
      {twoParts, "NO\n3\n1 1 4\n",
       "  The first line: \"NO\"\n  The count: 3\n  Listed (3): 1 1 4\n"
       "  The judge stopped at place 2 (line 3, column 3): a repeat.\n",
       "  Первая строка: \"NO\"\n  Количество: 3\n  Перечислены (3): 1 1 4\n"
       "  Проверка остановилась на перечисленном числе номер 2 (строка 3, столбец 3): это "
       "повтор.\n"},
      {twoParts, "NO\n3\n1 1 x\n",
       "  The first line: \"NO\"\n  The count: 3\n"
       "  Listed (2): 1 1; then line 3, column 5: \"x\" is not an integer\n"
       "  The judge stopped at place 2 (line 3, column 3): a repeat.\n",
       "  Первая строка: \"NO\"\n  Количество: 3\n"
       "  Перечислены (2): 1 1; затем строка 3, столбец 5: \"x\" не целое число\n"
       "  Проверка остановилась на перечисленном числе номер 2 (строка 3, столбец 3): это "
       "повтор.\n"},
      {twoParts, "NO\n3\n3 1\n",
       "  The first line: \"NO\"\n  The count: 3\n"
       "  Listed (2): 3 1; then line 4, column 1: the file ends where an integer is expected\n"
       "  The judge stopped at place 3 (line 4, column 1): it cannot be read.\n",
       "  Первая строка: \"NO\"\n  Количество: 3\n"
       "  Перечислены (2): 3 1; затем строка 4, столбец 1: файл кончается там, где ожидалось "
       "целое число\n"
       "  Проверка остановилась на перечисленном числе номер 3 (строка 4, столбец 1): оно не "
       "читается.\n"},
      {twoParts, "NO\n0\n4\n",
       "  The first line: \"NO\"\n  The count: 0\n  Listed (0): none\n"
       "  The judge stopped at the count.\n",
       "  Первая строка: \"NO\"\n  Количество: 0\n  Перечислены (0): нет\n"
       "  Проверка остановилась на количестве.\n"},
      {"100\n", "NO\n120\n" + hundredAndTwenty + "\n",
       "  The first line: \"NO\"\n  The count: 120\n  Listed (120): " + firstHundred +
           ", not shown: 20\n  The judge stopped at the count.\n",
       "  Первая строка: \"NO\"\n  Количество: 120\n  Перечислены (120): " + firstHundred +
           ", не показано ещё: 20\n  Проверка остановилась на количестве.\n"},
      // The judge read it all: nothing to mark.
      {twoParts, "NO\n3\n1 2 6\n",
       "  The first line: \"NO\"\n  The count: 3\n  Listed (3): 1 2 6\n",
       "  Первая строка: \"NO\"\n  Количество: 3\n  Перечислены (3): 1 2 6\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output.substr(0, 20));
    const TempDir dir;
    dir.Write("in.txt", c.input);
    dir.Write("out.txt", c.output);
    for (const bool english : {true, false}) {
      const RunResult result =
          Explain({"in.txt", "out.txt", "--lang", english ? "en" : "ru"}, dir.Path());
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(AnswerAsRead(result.stdOut), english ? c.english : c.russian) << result.stdOut;
    }
  }
}

// An empty side reads as none, in the right answer and in a YES's evidence.
TEST(Explanation, AnEmptySideIsNone) {
  const TempDir dir;
  dir.Write("out.txt", "YES\n");
  dir.Write("one.txt", "1\n");
  const RunResult result = Explain({"one.txt", "out.txt", "--lang", "en"}, dir.Path());
  EXPECT_NE(result.stdOut.find("  Component 1: side A (1): 1; side B (0): none; taken: side A.\n"),
            std::string::npos)
      << result.stdOut;
  EXPECT_NE(result.stdOut.find("  Component 1: side A (1): 1; side B (0): none\n"),
            std::string::npos)
      << result.stdOut;
}

// The lines of "One right output:" in either language, their indent taken
// off, up to the blank line: the output as a contestant would write it.
std::string OneRightOutput(const std::string& text) {
  for (const std::string heading : {"  One right output:\n", "  Один правильный вывод:\n"}) {
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) continue;
    std::string output;
    for (std::size_t line = at + heading.size(); text.compare(line, 4, "    ") == 0;) {
      const std::size_t end = text.find('\n', line);
      output += text.substr(line + 4, end + 1 - line - 4);
      line = end + 1;
    }
    return output;
  }
  return "(no right output)";
}

// Every "one right output" is an output the judge accepts, printed as it
// stands, for every shape of a two-colourable graph: no vertices, isolated
// ones (a hundred of them, whose list is longer than a line may be), ties,
// unequal sides.
TEST(Explanation, EveryRightOutputIsAccepted) {
  const struct {
    std::string input;
    std::string output;
  } cases[] = {
      {"0\n", "NO\n0\n"},
      {"3\n", "NO\n3\n1 2 3\n"},
      {"100\n", ""},
      {"4\n1 2\n3 4\n", "NO\n2\n1 3\n"},
      {"6\n1 2\n3 4\n3 5\n", "NO\n4\n1 4 5 6\n"},
      {twoParts, rightOfTwoParts},
      {"7\n1 2\n2 3\n3 4\n4 1\n5 6\n", "NO\n4\n1 3 5 7\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const TempDir dir;
    dir.Write("in.txt", c.input);
    dir.Write("out.txt", "YES\n");
    for (const char* lang : {"en", "ru"}) {
      const RunResult explained = Explain({"in.txt", "out.txt", "--lang", lang}, dir.Path());
      const std::string right = OneRightOutput(explained.stdOut);
      if (!c.output.empty()) {
        EXPECT_EQ(right, c.output) << explained.stdOut;
      }
      dir.Write("right.txt", right);
      const RunResult judged = Explain({"in.txt", "right.txt", "--lang", "en"}, dir.Path());
      EXPECT_EQ(judged.exitCode, 0) << right;
      EXPECT_EQ(FirstLine(judged.stdOut), "ok") << right;
    }
  }
}

// A byte 26 ends the data, and the explanation says so where it says where
// the data ends: in the test input, at the count, in the list; what a jury
// sees after it is never read.
TEST(Explanation, AByte26EndingTheDataIsSaid) {
  const std::string ends =
      "a byte 26 ends the data where an integer is expected: nothing after it is read";
  const struct {
    std::string input;
    std::string output;
    std::string said;
  } cases[] = {
      {"3\n1 2\n2 3\n", "NO\n3\n2 3\n\x1a 5",
       "  Listed (2): 2 3; then line 4, column 1: " + ends + "\n"},
      {"3\n1 2\n2 3\n", "NO\n2\n1\n\x1a 3",
       "Where it goes wrong: cannot read the listed number at place 2 (line 4, column 1): " + ends +
           ".\n"},
      {"3\n1 2\n2 3\n",
       "NO\n\x1a"
       "2\n1 3\n",
       "Where it goes wrong: the count cannot be read (line 2, column 1): " + ends + ".\n"},
      {"3\n1 2\n2\x1a 3\n", "NO\n", "The test input is broken, line 3, column 2: " + ends + ".\n"},
      {"3\n1 2\n2\n", "NO\n",
       "The test input is broken, line 4, column 1: the file ends where an integer is "
       "expected.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const TempDir dir;
    dir.Write("in.txt", c.input);
    dir.Write("out.txt", c.output);
    const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
    EXPECT_NE(result.stdOut.find(c.said), std::string::npos) << result.stdOut;
  }
  const TempDir dir;
  dir.Write("in.txt", "3\n1 2\n2 3\n");
  dir.Write("out.txt", "NO\n2\n1\n\x1a 3");
  EXPECT_NE(Explain({"in.txt", "out.txt", "--lang", "ru"}, dir.Path())
                .stdOut.find("байт 26 завершает данные там, где ожидалось целое число: дальше "
                             "файл не читается."),
            std::string::npos);
}

// Whatever stops the judge early, every section is there: an output that
// does not open is the judge's missing file, a first line past 255 bytes
// (a file of them, or /dev/zero) its line too long.
TEST(Explanation, EverySectionWhateverStopsTheJudge) {
  const TempDir dir;
  dir.Write("in.txt", twoParts);
  dir.Write("long.txt", std::string(300, 'N') + "\n");
  const struct {
    std::string output;
    std::string first;
    std::string fault;
  } cases[] = {
      {"nothere.txt", "PE Presentation error Missing file nothere.txt",
       "there is no output file, or it cannot be opened: the judge finds a missing file.\n"},
      {dir.File("nothere.txt"), "PE Presentation error Missing file nothere.txt",
       "there is no output file, or it cannot be opened: the judge finds a missing file.\n"},
      {"long.txt", "PE Presentation error Line too long in the input file",
       "the first line is longer than 255 bytes (line 1, column 256).\n"},
      {"/dev/zero", "PE Presentation error Line too long in the input file",
       "the first line is longer than 255 bytes (line 1, column 256).\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const RunResult result = Explain({"in.txt", c.output, "--lang", "en"}, dir.Path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(FirstLine(result.stdOut), c.first);
    for (const char* section :
         {"\n\nThe test: vertices 5, ", "\n\nThe right answer: NO, with the count 3.\n",
          "\n\nThe contestant's answer as read:\n", "\n\nWhere it goes wrong: "}) {
      EXPECT_NE(result.stdOut.find(section), std::string::npos) << section << result.stdOut;
    }
    EXPECT_EQ(FaultPart(result.stdOut), c.fault);
  }
}

// A judge that fails for want of descriptors has judged nothing: the
// tool's own fault, exit code 2, with the file named, never a verdict. With
// four descriptors the input cannot be opened; with five the answer, of
// which there is no name to give: the test's input is named.
TEST(ToolFaults, NoDescriptorsLeftIsTheToolsFault) {
  const TempDir dir;
  dir.Write("in.txt", twoParts);
  dir.Write("out.txt", "NO\n2\n1 2\n");
  const std::string failed = "checker-explain: the system failed to open ";
  const struct {
    const char* limit;
    std::string error;
  } cases[] = {
      {"4", failed + "the file (no resources, or an input/output error): " + dir.File("in.txt")},
      {"5", failed + "a file of the test (no resources, or an input/output error): " +
                dir.File("in.txt")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    const RunResult result = RunProgram(
        {"/bin/sh", "-c", "exec </dev/null && ulimit -n $1 && exec \"$0\" in.txt out.txt --lang en",
         explainProgram, c.limit},
        dir.Path(), ConsoleKind::none);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.stdOut, "");
    EXPECT_EQ(result.stdErr, c.error + "\n");
  }
}

// The proof of YES: a self-loop first, else a shortest odd cycle, of those
// the one through the lowest vertex, from there.
TEST(Explanation, ProofOfYes) {
  const struct {
    std::string input;
    std::string proof;
  } cases[] = {
      {"6\n4 5\n5 6\n6 4\n1 2\n2 3\n3 1\n", "an odd cycle of length 3: 1 2 3 (and back to 1)."},
      {"8\n1 2\n2 3\n3 4\n4 5\n5 1\n6 7\n7 8\n8 6\n",
       "an odd cycle of length 3: 6 7 8 (and back "
       "to 6)."},
      {"5\n1 2\n2 3\n3 1\n4 4\n4 4\n", "a self-loop at vertex 4 (line 5)."},
      {"7\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 1\n",
       "an odd cycle of length 7: 1 2 3 4 5 6 7 (and "
       "back to 1)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const TempDir dir;
    dir.Write("in.txt", c.input);
    dir.Write("out.txt", "YES\n");
    const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
    EXPECT_NE(result.stdOut.find("  The proof: " + c.proof + "\n"), std::string::npos)
        << result.stdOut;
  }
}

TEST(Explanation, BrokenInputNamesItsPlace) {
  const TempDir dir;
  // The vertex 101 breaks the fixed range 1..100, which is what the messages name, not the 3
  // vertices of this test. It stands after "2 " on the third line, hence column 3.
  dir.Write("in.txt", "3\n1 2\n2 101\n");
  dir.Write("out.txt", "NO\n");
  const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
  EXPECT_EQ(FirstLine(result.stdOut), "FAIL Vertex number 101 out of range 1..100 (in.txt)");
  // The first line names the file and this later sentence names the place in it. This is the text
  // that "see above" in the fault part of a broken input points to.
  EXPECT_NE(result.stdOut.find("The test input is broken, line 3, column 3: a vertex number is "
                               "outside 1..100: 101.\n"),
            std::string::npos)
      << result.stdOut;
}

// Blanks in names, a path past 255 bytes, junk as output: judged as any
// other; the judge names the input by its base name.
TEST(Explanation, AnyPathAndAnyBytes) {
  const TempDir dir;
  std::string deep = dir.Path();
  // Each level adds 60 bytes: the slash, 19 for the words with their blanks and 40 equal letters,
  // a to f. Six levels add 360, which passes 255 whatever the temporary directory is called, while
  // every single name stays short enough for the file system.
  for (int i = 0; i < 6; ++i) {
    deep += "/folder with blanks " + std::string(40, 'a' + static_cast<char>(i));
    // Makes one level only, so it has to run in each pass, after its parent exists.
    std::filesystem::create_directory(deep);
  }
  // Keeps the premise of the test: with fewer or shorter levels the run would still pass but no
  // longer show anything about long paths.
  ASSERT_GT(deep.size(), 255u);
  const std::string input = deep + "/the input.txt";
  {
    std::FILE* f = std::fopen(input.c_str(), "wb");
    std::fputs("3\n1 2\n2 x3\n", f);
    std::fclose(f);
    f = std::fopen((deep + "/junk out").c_str(), "wb");
    // 131 is odd, so i * 131 modulo 256 goes through all 256 byte values before it repeats (0,
    // 131, 6, 137, ...). The 4096 bytes hold each value 16 times, zero bytes and line feeds among
    // them.
    for (int i = 0; i < 4096; ++i) std::fputc((i * 131) & 0xFF, f);
    std::fclose(f);
  }
  // Both files are at fault here, and the verdict has to be about the input: a broken test comes
  // before whatever the contestant wrote.
  const RunResult result = Explain({input, deep + "/junk out", "--lang", "en"}, dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(FirstLine(result.stdOut),
            "FAIL Instead of \"x3\" an integer was expected (the input.txt)");
}

// A large output is read as the judge reads it, a buffer at a time: the
// memory is that of a small one, whether the answer is right, followed by
// text far down, or the first line is endless.
TEST(Explanation, LargeOutputsInConstantMemory) {
  const TempDir dir;
  dir.Write("in.txt", "3\n1 2\n2 3\n3 1\n");
  dir.Write("small.txt", "YES\n");
  // 64 << 20 is 67108864 bytes. In far.txt these blanks fill the second line, so "thanks" begins
  // at column 67108865.
  const std::string blanks(64 << 20, ' ');
  dir.Write("blanks.txt", "YES\n" + blanks + "\n");
  dir.Write("far.txt", "YES\n" + blanks + "thanks\n");
  // Has no line feed at all, so only the limit of 255 bytes can end the reading of the first line;
  // the fault is placed at the byte after it, column 256.
  dir.Write("line.txt", std::string(64 << 20, 'Y'));
  // The baseline for the memory check: the same input and the same right answer, with nothing
  // after it.
  const RunResult small = Explain({"in.txt", "small.txt", "--lang", "en"}, dir.Path());
  EXPECT_EQ(small.exitCode, 0);
  const struct {
    std::string output;
    std::string fault;
  } cases[] = {
      {"blanks.txt", "nowhere, the answer is right.\n"},
      {"far.txt",
       "the answer is right, but more text follows (line 2, column 67108865): "
       "\"thanks\".\n"},
      {"line.txt", "the first line is longer than 255 bytes (line 1, column 256).\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const RunResult large = Explain({"in.txt", c.output, "--lang", "en"}, dir.Path());
    EXPECT_EQ(FaultPart(large.stdOut), c.fault);
    // The 512 KiB leave room for small differences between runs, yet are less than a hundredth of
    // the 64 MiB output, so reading the file whole, or gathering the blanks or the long line,
    // would exceed them.
    EXPECT_LE(large.peakMemoryKiB, small.peakMemoryKiB + 512);
  }
}

// The locale decides the language unless --lang does: LC_ALL, then
// LC_MESSAGES, then LANG.
TEST(Explanation, LanguageFromTheLocale) {
  const TempDir dir;
  dir.Write("in.txt", "3\n1 2\n2 3\n");
  // Wrong on purpose, as the graph is a path and the answer NO: an accepted output gives "ok" in
  // both languages and would tell nothing about the choice.
  dir.Write("out.txt", "YES\n");
  const struct {
    // In these three fields a null pointer means that the variable is not set. With none set the
    // language is English. LC_ALL=C.UTF-8 also gives English, even with Russian in both other
    // variables, and --lang overrides LC_ALL in either direction.
    const char* all;
    const char* messages;
    const char* lang;
    std::vector<std::string> extra;
    std::string first;
  } cases[] = {
      {nullptr, nullptr, nullptr, {}, "WA Wrong answer \"YES\" instead of \"NO\""},
      {nullptr, nullptr, "ru_RU.UTF-8", {}, "WA Неверный ответ \"YES\" вместо \"NO\""},
      {nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", {}, "WA Неверный ответ \"YES\" вместо \"NO\""},
      {"C.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", {}, "WA Wrong answer \"YES\" instead of \"NO\""},
      {"ru_RU.UTF-8",
       nullptr,
       nullptr,
       {"--lang", "en"},
       "WA Wrong answer \"YES\" instead of \"NO\""},
      {nullptr, nullptr, nullptr, {"--lang", "ru"}, "WA Неверный ответ \"YES\" вместо \"NO\""},
  };
  // The test's own environment, given back at the end.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The value is copied, because the pointer from getenv may no longer hold after setenv or
    // unsetenv changes the variable. An empty optional keeps "not set" apart from "set to
    // nothing".
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  // setenv must not be given a null value, so null stands for removing the variable. The last
  // argument 1 replaces a value that is already there. This changes the environment of the test
  // process itself, which the started tool is expected to inherit.
  const auto set = [](const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  };
  // Every pass sets or removes all three variables, so no row sees what the row before it left
  // behind.
  for (const auto& c : cases) {
    set("LC_ALL", c.all);
    set("LC_MESSAGES", c.messages);
    set("LANG", c.lang);
    std::vector<std::string> args{"in.txt", "out.txt"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const RunResult result = Explain(args, dir.Path());
    // An EXPECT and not an ASSERT: a failed ASSERT would leave the function here, before the saved
    // variables are put back, and the later tests would run in a changed locale.
    EXPECT_EQ(FirstLine(result.stdOut), c.first);
  }
  for (const auto& [name, value] : saved) set(name.c_str(), value ? value->c_str() : nullptr);
}

// Asked for alone, the usage goes to standard output, the same as a wrong
// call shows after its reason, and the exit code is 0.
TEST(ToolUsage, AskedForAloneIsShownOnStandardOutput) {
  const TempDir dir;
  const RunResult wrong = Explain({}, dir.Path());
  const std::size_t from = wrong.stdErr.find("; usage: ");
  ASSERT_NE(from, std::string::npos) << wrong.stdErr;
  for (const std::string asked : {"--help", "-h"}) {
    SCOPED_TRACE(asked);
    const RunResult result = Explain({asked}, dir.Path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdOut, wrong.stdErr.substr(from + 2));
    EXPECT_EQ(result.stdErr, "");
    EXPECT_TRUE(FilesUnder(dir.Path()).empty());
  }
}

TEST(ToolFaults, AreExitCodeTwoWithOneLine) {
  const TempDir dir;
  dir.Write("in.txt", twoParts);
  dir.Write("out.txt", "NO\n3\n1 2 4\n");
  const std::vector<std::vector<std::string>> calls = {
      {},
      {"in.txt"},
      {"in.txt", "out.txt", "ans.txt", "more"},
      {"in.txt", "out.txt", "--lang", "de"},
      {"in.txt", "out.txt", "--svg"},
      {"in.txt", "out.txt", "--colour"},
      // Asked for beside other arguments, the usage is a wrong call's.
      {"in.txt", "out.txt", "--help"},
      {"--tests", "."},
      {"--tests", "missing", "--outputs", "."},
      {"--tests", ".", "--outputs", "missing"},
      {"in.txt", "out.txt", "--svg", "no/such/folder/picture.svg"},
      {"--tests", ".", "--outputs", ".", "--html", "no/such/folder/page.html"},
  };
  for (const auto& args : calls) {
    SCOPED_TRACE(args.empty() ? "no arguments" : args.back());
    const auto before = FilesUnder(dir.Path());
    const RunResult result = Explain(args, dir.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.stdErr.rfind("checker-explain: ", 0), 0u) << result.stdErr;
    EXPECT_EQ(std::count(result.stdErr.begin(), result.stdErr.end(), '\n'), 1);
    EXPECT_EQ(FilesUnder(dir.Path()), before);
  }
}

// The picture and the page follow one rule: a name that ends in .svg or
// .html, as the name it leads to does; an existing file with no other
// name; never the place of a file the run reads, there or not, by the name,
// a link or a hard link, or a second path to its folder. Nothing is
// written, in either mode.
TEST(ToolFaults, ThePictureAndThePageFollowOneRule) {
  const TempDir dir;
  for (const char* folder : {"t", "o", "tests", "outputs", "elsewhere"}) {
    std::filesystem::create_directory(dir.File(folder));
  }
  dir.Write("t/05.in", twoParts);
  dir.Write("t/05.ans", "NO\n3\n1 2 4\n");
  dir.Write("t/06.in", twoParts);
  dir.Write("o/05.out", "NO\n3\n1 2 4\n");
  dir.Write("t/in.svg", twoParts);
  dir.Write("o/out.svg", "NO\n3\n1 2 4\n");
  std::filesystem::create_directory_symlink("o", dir.File("o2"));
  std::filesystem::create_symlink("t/05.in", dir.File("link.svg"));
  std::filesystem::create_symlink("o/missing.svg", dir.File("dangling.svg"));
  std::filesystem::create_hard_link(dir.File("o/05.out"), dir.File("hard.svg"));
  std::filesystem::create_hard_link(dir.File("t/06.in"), dir.File("other.svg"));
  dir.Write("tests/1.in", twoParts);
  dir.Write("outputs/1.out", "NO\n3\n1 2 4\n");
  std::filesystem::create_hard_link(dir.File("t/06.in"), dir.File("elsewhere/other.html"));
  const std::string svgEnding = "the picture's name must end in .svg: ";
  const std::string htmlEnding = "the page's name must end in .html: ";
  const std::string reads = "the file to write is one the tool reads: ";
  const std::string otherNames = "the file to write has other names (hard links): ";
  const std::vector<std::string> one = {"t/05.in", "o/05.out"};
  const std::vector<std::string> named = {"t/in.svg", "o/out.svg"};
  const std::vector<std::string> missing = {"t/05.in", "o/missing.svg"};
  const std::vector<std::string> folders = {"--tests", "tests", "--outputs", "outputs"};
  const struct {
    std::vector<std::string> call;
    std::string flag, target, fault;
  } cases[] = {
      // Another test's input, the answer beside the input, the output's
      // own place while there is no output there.
      {one, "--svg", "t/06.in", svgEnding},
      {one, "--svg", "t/05.ans", svgEnding},
      {{"t/05.in", "o/07.out"}, "--svg", "o/07.out", svgEnding},
      {one, "--svg", "t/05.in", svgEnding},
      {one, "--svg", "link.svg", svgEnding},
      {one, "--svg", "hard.svg", reads},
      {one, "--svg", "other.svg", otherNames},
      {one, "--svg", "picture.SVG", svgEnding},
      {one, "--svg", ".svg", svgEnding},
      // Files read that are named like pictures: the input, the output,
      // and the output's place when it is missing, by its name, a link to
      // nothing, and a linked folder.
      {named, "--svg", "t/in.svg", reads},
      {named, "--svg", "o/out.svg", reads},
      {missing, "--svg", "o/missing.svg", reads},
      {missing, "--svg", "dangling.svg", reads},
      {missing, "--svg", "o2/missing.svg", reads},
      {folders, "--html", "tests/1.in", htmlEnding},
      {folders, "--html", "outputs/1.out", htmlEnding},
      {folders, "--html", "elsewhere/other.html", otherNames},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    std::vector<std::string> args = c.call;
    args.insert(args.end(), {c.flag, c.target, "--lang", "en"});
    ExpectToolFault(dir, args, c.fault + dir.File(c.target));
  }
  // A picture of its own name, new or written over, is written.
  for (int run = 0; run < 2; ++run) {
    const RunResult result =
        Explain({"t/05.in", "o/05.out", "--svg", "elsewhere/05.svg"}, dir.Path());
    EXPECT_EQ(result.exitCode, 0);
    std::string picture;
    ASSERT_TRUE(dir.Read("elsewhere/05.svg", picture));
    EXPECT_EQ(picture.rfind("<?xml", 0), 0u);
  }
}

// Whether the program is on the system's path, for the tests that run
// under it.
bool Installed(const std::string& program) {
  const TempDir dir;
  return RunProgram({"/bin/sh", "-c", "command -v \"$0\"", program}, dir.Path(), ConsoleKind::none)
             .exitCode == 0;
}

// The one test, with a picture and with a page, in a folder of its own.
struct WrittenFiles {
  TempDir dir;
  WrittenFiles() {
    std::filesystem::create_directory(dir.File("tests"));
    std::filesystem::create_directory(dir.File("outputs"));
    dir.Write("in.txt", twoParts);
    dir.Write("out.txt", "NO\n3\n1 2 4\n");
    dir.Write("tests/1.in", twoParts);
    dir.Write("outputs/1.out", "NO\n3\n1 2\n");
  }
  // The picture's or the page's call, and its file.
  static std::vector<std::string> Call(bool page) {
    return page ? std::vector<std::string>{"--tests", "tests",        "--outputs", "outputs",
                                           "--html",  "written.html", "--lang",    "en"}
                : std::vector<std::string>{"in.txt",      "out.txt", "--svg",
                                           "written.svg", "--lang",  "en"};
  }
  static std::string Name(bool page) { return page ? "written.html" : "written.svg"; }
};

// A file-size limit smaller than the picture or the page never ends the
// tool (SIGXFSZ) and is found before the first byte: a new file is never
// made, an existing one keeps its old bytes whole, and the tool ends with
// its own fault.
TEST(ToolFaults, AFileSizeLimitLeavesEveryFileWhole) {
  for (const bool page : {false, true}) {
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(std::string(page ? "page" : "picture") + (existing ? ", existing" : ", new"));
      const WrittenFiles files;
      if (existing) files.dir.Write(WrittenFiles::Name(page), "old");
      std::vector<std::string> argv{"/bin/sh", "-c", "ulimit -f 1 && exec \"$@\"", "sh",
                                    explainProgram};
      for (const std::string& a : WrittenFiles::Call(page)) argv.push_back(a);
      const auto before = FilesUnder(files.dir.Path());
      const RunResult result = RunProgram(argv, files.dir.Path(), ConsoleKind::none);
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.stdErr,
                "checker-explain: a file-size limit does not allow writing the file " +
                    files.dir.File(WrittenFiles::Name(page)) + "\n");
      EXPECT_EQ(FilesUnder(files.dir.Path()), before);
    }
  }
}

// A sanitizer build's leak check cannot run under ptrace and would end the
// traced run with a fault of its own; strace gives the tool this setting.
constexpr const char* leaksUnchecked = "ASAN_OPTIONS=detect_leaks=0";

// A write that the system fails after the file was opened (no room, a
// failed close, a descriptor that cannot be made blocking) leaves no new
// file behind; an existing one that fails at its first byte keeps its
// bytes. Each failure is made by strace on the written file alone.
TEST(ToolFaults, AFailedWriteLeavesNoNewFile) {
  if (!Installed("strace")) GTEST_SKIP() << "strace is not installed: no failure can be made";
  const struct {
    const char* failure;
    bool existing;
  } cases[] = {
      {"write:error=ENOSPC", false},
      {"write:error=ENOSPC", true},
      {"close:error=EIO", false},
      {"fcntl:error=EIO:when=2", false},
  };
  for (const bool page : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(page ? "page, " : "picture, ") + c.failure +
                   (c.existing ? ", existing" : ", new"));
      const WrittenFiles files;
      const std::string written = files.dir.File(WrittenFiles::Name(page));
      if (c.existing) files.dir.Write(WrittenFiles::Name(page), "old");
      std::vector<std::string> argv{
          "strace",      "-o",           "/dev/null",
          "-E",          leaksUnchecked, "-P",
          written,       "-e",           std::string("inject=") + c.failure,
          explainProgram};
      for (const std::string& a : WrittenFiles::Call(page)) argv.push_back(a);
      const auto before = FilesUnder(files.dir.Path());
      const RunResult result = RunProgram(argv, files.dir.Path(), ConsoleKind::none);
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.stdErr, "checker-explain: cannot write the file " + written + "\n");
      EXPECT_EQ(FilesUnder(files.dir.Path()), before);
    }
  }
}

// The explanation reads the test and the output a second time, after the
// judge: a read or an open that fails there is the tool's fault, never
// blamed on the test, in either mode. Where the judge failed to read the
// file too, that is its verdict, and explained.
TEST(ToolFaults, ASecondReadThatFailsIsTheToolsFault) {
  if (!Installed("strace")) GTEST_SKIP() << "strace is not installed: no failure can be made";
  const WrittenFiles files;
  const std::string again = "checker-explain: the file cannot be read a second time: ";
  const struct {
    std::string file;  // from the folder
    const char* failure;
    bool folder;
  } cases[] = {
      {"in.txt", "read:error=EIO:when=3", false},
      {"out.txt", "read:error=EIO:when=3", false},
      {"in.txt", "fcntl:error=EIO:when=3", false},
      {"out.txt", "fcntl:error=EIO:when=3", false},
      {"tests/1.in", "read:error=EIO:when=3", true},
      {"outputs/1.out", "read:error=EIO:when=3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " " + c.failure);
    std::vector<std::string> argv{"strace",
                                  "-o",
                                  "/dev/null",
                                  "-E",
                                  leaksUnchecked,
                                  "-P",
                                  files.dir.File(c.file),
                                  "-e",
                                  std::string("inject=") + c.failure,
                                  explainProgram};
    for (const std::string& a : WrittenFiles::Call(c.folder)) argv.push_back(a);
    const RunResult result = RunProgram(argv, files.dir.Path(), ConsoleKind::none);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.stdOut, "");
    EXPECT_EQ(result.stdErr, again + files.dir.File(c.file) + "\n");
    EXPECT_FALSE(std::filesystem::exists(files.dir.File(WrittenFiles::Name(c.folder))));
  }
  // Every read of /proc/self/mem fails: the judge's own failure.
  const RunResult judged = Explain({"in.txt", "/proc/self/mem", "--lang", "en"}, files.dir.Path());
  EXPECT_EQ(judged.exitCode, 1);
  EXPECT_EQ(judged.stdOut,
            "FAIL Error reading file\n\nWhere it goes wrong: the output file cannot be read.\n");
}

// A second path to a searched folder, a bind mount, is the same folder: the
// page is refused there, as in the folder itself. The mounts are made in a
// mount namespace of their own, which ends with the run.
TEST(FolderMode, ABindMountedFolderIsTheFolder) {
  const TempDir dir;
  for (const char* folder : {"T", "O", "bT", "bO"})
    std::filesystem::create_directory(dir.File(folder));
  dir.Write("T/9.in", twoParts);
  dir.Write("O/9.out", "NO\n3\n1 2 4\n");
  const std::string mounts = "unshare --mount --propagation private /bin/sh -c ";
  const RunResult probe = RunProgram({"/bin/sh", "-c", mounts + "'mount --bind T bT' 2>&1"},
                                     dir.Path(), ConsoleKind::none);
  if (probe.exitCode != 0) {
    GTEST_SKIP() << "no bind mount can be made here (as root, with unshare and mount): "
                 << FirstLine(probe.stdOut);
  }
  const std::string lies =
      "checker-explain: the file to write lies in a folder the tool searches: ";
  for (const char* page : {"bT/9.html", "bO/9.html"}) {
    SCOPED_TRACE(page);
    const auto before = FilesUnder(dir.Path());
    const RunResult result = RunProgram(
        {"/bin/sh", "-c",
         mounts + "'mount --bind T bT && mount --bind O bO && exec \"$0\" --tests T --outputs O "
                  "--html \"$1\"' \"$0\" \"$1\"",
         explainProgram, page},
        dir.Path(), ConsoleKind::none);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.stdOut, "");
    EXPECT_EQ(result.stdErr, lies + dir.File(page) + "\n");
    EXPECT_EQ(FilesUnder(dir.Path()), before);
  }
}

TEST(FolderMode, KattisLayout) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("data/sample"));
  std::filesystem::create_directories(dir.File("data/secret"));
  std::filesystem::create_directories(dir.File("runs/sample"));
  std::filesystem::create_directories(dir.File("runs/secret"));
  dir.Write("data/sample/1.in", twoParts);
  dir.Write("data/sample/1.ans", "NO\n3\n1 2 4\n");
  dir.Write("data/secret/2.in", "3\n1 2\n2 3\n3 1\n");
  dir.Write("data/secret/2.ans", "YES\n");
  dir.Write("data/secret/10.in", twoParts);
  dir.Write("data/secret/11.in", twoParts);
  dir.Write("data/secret/12.in", "3\n1 y\n");
  dir.Write("runs/sample/1.out", "NO\n3\n1 2 4\n");
  dir.Write("runs/secret/2.out", "NO\n");
  dir.Write("runs/secret/10", "NO\n3\n1 2 5\n");
  dir.Write("runs/secret/12.out", "NO\n");
  dir.Write("runs/secret/13.out", "YES\n");
  ExpectRun(dir, {"--tests", "data", "--outputs", "runs", "--lang", "en"}, 1,
            "test           verdict                comment\n"
            "sample/1       ok\n"
            "secret/2       WA Wrong answer        \"NO\" instead of \"YES\"\n"
            "secret/10      ok\n"
            "secret/11      no output              There is no output file\n"
            "secret/12      FAIL                   Instead of \"y\" an integer was expected "
            "(12.in)\n"
            "secret/13.out  output without a test  There is no test for this output\n"
            "Tests: 5, accepted: 2, not accepted: 3; outputs without a test: 1.\n",
            "");
}

TEST(FolderMode, PolygonLayoutInRussian) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("tests"));
  std::filesystem::create_directories(dir.File("out"));
  dir.Write("tests/01", twoParts);
  dir.Write("tests/01.a", "NO\n3\n1 2 4\n");
  dir.Write("tests/02", "2\n1 2\n");
  dir.Write("out/01", "NO\n3\n1 2 4\n");
  dir.Write("out/02", "NO\n1\n1\n");
  dir.Write("out/02.out", "NO\n1\n2\n");
  const RunResult result = Explain(
      {"--tests", "tests", "--outputs", "out", "--html", "page.html", "--lang", "ru"}, dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stdOut,
            "тест  вердикт     комментарий\n"
            "01    ok\n"
            "02    два вывода  Для теста есть два вывода: 02, 02.out\n"
            "Тестов: 2, принято: 1, не принято: 1.\n");
  std::string page;
  ASSERT_TRUE(dir.Read("page.html", page));
  EXPECT_NE(page.find("<details class=\"explanation\" id=\"test-2\" data-verdict=\"two\">"),
            std::string::npos);
  // The first output, in the table's order, explained, and the page says so.
  EXPECT_NE(page.find("<pre>два вывода Для теста есть два вывода: 02, 02.out\n"
                      "Объяснён первый из них, 02: ok\n\nТест: вершин 2, "),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("id=\"test-1\""), std::string::npos);
  // The filter names each verdict in the page's language.
  EXPECT_NE(page.find("<option value=\"\">все</option><option value=\"ok\">ok</option>"
                      "<option value=\"two\">два вывода</option></select>"),
            std::string::npos);
}

// A file's name reaches the terminal and the page: a name in Cyrillic reads
// as it is, while an escape sequence, a bell or a byte that is not UTF-8 is
// shown as an escape, on the table, in a comment and on the page alike.
TEST(FolderMode, NamesCannotActOnTheTerminal) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("tests"));
  std::filesystem::create_directories(dir.File("out"));
  dir.Write("tests/a\x1b[31m.in", twoParts);
  dir.Write("tests/b\xff.in", twoParts);
  dir.Write("tests/d\x1b.in", twoParts);
  dir.Write("tests/тест.in", twoParts);
  dir.Write("out/d\x1b.out", "NO\n3\n1 2 4\n");
  dir.Write("out/d\x1b", "NO\n3\n1 2 4\n");
  dir.Write("out/тест.out", "NO\n3\n1 2 4\n");
  dir.Write("out/c\a.out", "YES\n");
  const RunResult result = Explain(
      {"--tests", "tests", "--outputs", "out", "--html", "page.html", "--lang", "en"}, dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stdOut,
            "test       verdict                comment\n"
            "a\\x1B[31m  no output              There is no output file\n"
            "b\\xFF      no output              There is no output file\n"
            "d\\x1B      two outputs            The test has two outputs: d\\x1B, d\\x1B.out\n"
            "тест       ok\n"
            "c\\x07.out  output without a test  There is no test for this output\n"
            "Tests: 4, accepted: 1, not accepted: 3; outputs without a test: 1.\n");
  std::string page;
  ASSERT_TRUE(dir.Read("page.html", page));
  for (const char bad : {'\x1b', '\a', '\xff'}) {
    EXPECT_EQ(page.find(bad), std::string::npos) << static_cast<int>(bad);
  }
  EXPECT_NE(page.find("<td>тест</td>"), std::string::npos);
}

// Names are shown one-to-one: a real escape byte and the text of its escape
// differ, and a character that reorders, hides or breaks text is shown by
// the escapes of its bytes, so that no name can pass for another, on the
// table and on the page alike.
TEST(FolderMode, NamesAreShownOneToOne) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("tests"));
  std::filesystem::create_directories(dir.File("out"));
  const struct {
    std::string name;
    std::string shown;
  } names[] = {
      {"e\x1b", "e\\x1B"},
      {"e\\x1B", "e\\\\x1B"},
      {"01\u202Eni.50", "01\\xE2\\x80\\xAEni.50"},
      {"m\u009B31m", "m\\xC2\\x9B31m"},
      {"s\u2028t", "s\\xE2\\x80\\xA8t"},
  };
  for (const auto& n : names) dir.Write("tests/" + n.name + ".in", twoParts);
  const RunResult result = Explain(
      {"--tests", "tests", "--outputs", "out", "--html", "page.html", "--lang", "en"}, dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  std::string page;
  ASSERT_TRUE(dir.Read("page.html", page));
  for (const auto& n : names) {
    SCOPED_TRACE(n.shown);
    EXPECT_NE(result.stdOut.find("\n" + n.shown + " "), std::string::npos) << result.stdOut;
    EXPECT_NE(page.find("\">" + n.shown + "</a></td>"), std::string::npos);
  }
  for (const char* hidden : {"\x1b", "\u202E", "\u009B", "\u2028"}) {
    EXPECT_EQ(result.stdOut.find(hidden), std::string::npos);
    EXPECT_EQ(page.find(hidden), std::string::npos);
  }
}

// No tests found is the tool's own fault, never success: an empty folder, a
// folder of other files, the outputs folder given for the tests.
TEST(FolderMode, NoTestsFoundIsTheToolsFault) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("empty"));
  std::filesystem::create_directories(dir.File("other"));
  std::filesystem::create_directories(dir.File("out"));
  dir.Write("other/notes.txt", "1\n");
  dir.Write("other/1.ans", "YES\n");
  dir.Write("out/1.out", "YES\n");
  for (const std::string tests : {"empty", "other", "out"}) {
    SCOPED_TRACE(tests);
    ExpectToolFault(dir,
                    {"--tests", tests, "--outputs", "out", "--html", "page.html", "--lang", "en"},
                    "no tests in the folder " + dir.File(tests) +
                        ": looked for NAME.in (Kattis, DOMjudge) and files named by digits alone "
                        "(Polygon)");
  }
}

// A linked test is a test of its own, named and judged by its link, with
// its own output; a link to a file outside both folders is read for its
// bytes; a linked folder is searched, and one that links back above it is
// searched once and said so.
TEST(FolderMode, LinksAreFollowedAndNamedAsFound) {
  const TempDir dir;
  for (const char* folder :
       {"data/sample", "out/sample", "out/secret", "real/secret", "elsewhere"}) {
    std::filesystem::create_directories(dir.File(folder));
  }
  dir.Write("data/sample/1.in", "3\n1 2\n2 3\n3 1\n");
  std::filesystem::create_symlink("../real/secret", dir.File("data/secret"));
  std::filesystem::create_symlink("../../data/sample/1.in", dir.File("real/secret/s1.in"));
  dir.Write("elsewhere/far.in", twoParts);
  std::filesystem::create_symlink("../../elsewhere/far.in", dir.File("real/secret/s2.in"));
  std::filesystem::create_symlink("../../data", dir.File("real/secret/up"));
  dir.Write("out/sample/1.out", "YES\n");
  dir.Write("out/secret/s1.out", "NO\n");
  dir.Write("out/secret/s2.out", "NO\n3\n1 2 4\n");
  ExpectRun(dir, {"--tests", "data", "--outputs", "out", "--lang", "en"}, 1,
            "test        verdict                 comment\n"
            "sample/1    ok\n"
            "secret/s1   WA Wrong answer         \"NO\" instead of \"YES\"\n"
            "secret/s2   ok\n"
            "secret/up/  tests folder met again  The same folder as data, searched once\n"
            "Tests: 3, accepted: 2, not accepted: 1.\n",
            "");
}

// A folder linked beside its target holds tests of their own, each judged
// with its own output: searching it once would leave a wrong answer under
// the link unjudged, as an output without a test, and the run accepted.
// Links that fan out to one folder from many places stop the search.
TEST(FolderMode, AFolderLinkedBesideItsTargetHoldsTestsOfItsOwn) {
  const TempDir dir;
  for (const char* folder : {"data/sample", "out/sample", "out/secret"}) {
    std::filesystem::create_directories(dir.File(folder));
  }
  dir.Write("data/sample/1.in", "3\n1 2\n2 3\n3 1\n");
  std::filesystem::create_symlink("sample", dir.File("data/secret"));
  dir.Write("out/sample/1.out", "YES\n");
  dir.Write("out/secret/1.out", "NO\n");
  ExpectRun(dir, {"--tests", "data", "--outputs", "out", "--lang", "en"}, 1,
            "test      verdict          comment\n"
            "sample/1  ok\n"
            "secret/1  WA Wrong answer  \"NO\" instead of \"YES\"\n"
            "Tests: 2, accepted: 1, not accepted: 1.\n",
            "");

  // Ten links to the next folder, four deep: more than 10,000 folders.
  for (int level = 0; level < 4; ++level) {
    const std::string folder = "fan/" + std::to_string(level);
    std::filesystem::create_directories(dir.File(folder));
    for (int link = 0; link < 10; ++link) {
      std::filesystem::create_symlink("../" + std::to_string(level + 1),
                                      dir.File(folder + "/" + std::to_string(link)));
    }
  }
  std::filesystem::create_directories(dir.File("fan/4"));
  dir.Write("fan/4/1.in", "3\n1 2\n2 3\n3 1\n");
  ExpectToolFault(dir, {"--tests", "fan/0", "--outputs", "out", "--lang", "en"},
                  "more than 10000 folders (links followed) below " + dir.File("fan/0"));
}

// A folder as the jury left it: files of the tests and of the outputs, and
// what the tests folder holds that is no file.
struct FolderLayout {
  std::string name;
  std::vector<std::pair<std::string, std::string>> tests;    // name, bytes
  std::vector<std::pair<std::string, std::string>> links;    // below tests: name, target
  std::vector<std::string> fifos;                            // below tests
  std::vector<std::pair<std::string, std::string>> outputs;  // name, bytes; "" for no folder
  std::string table;
  int exitCode;
};

void PrintTo(const FolderLayout& c, std::ostream* out) { *out << c.name; }

// Nothing that looks like a test is left out, every test has its own output
// and a name no other row has, and the exit code is 0 only when every test
// was judged and accepted and every output is a test's.
const std::vector<FolderLayout> folderLayouts = {
    {"dangling_and_device_inputs",
     {{"01.in", twoParts}, {"02.ans", "NO\n"}},
     {{"02.in", "../../gone/02.in"}, {"03.in", "/dev/null"}},
     {},
     {{"01.out", rightOfTwoParts}, {"02.out", rightOfTwoParts}},
     "test  verdict           comment\n"
     "01    ok\n"
     "02    unreadable input  The test input cannot be read: a link that leads to no file\n"
     "03    unreadable input  The test input cannot be read: a device, not a file\n"
     "Tests: 3, accepted: 1, not accepted: 2.\n",
     1},
    // Names with .in or .ans inside a word are no slip.
    {"fifo_input",
     {{"01.in", twoParts}, {"index.html", "x"}, {"01.answer", "x"}},
     {},
     {"04.in"},
     {{"01.out", rightOfTwoParts}, {"04.out", rightOfTwoParts}},
     "test  verdict           comment\n"
     "01    ok\n"
     "04    unreadable input  The test input cannot be read: a FIFO, not a file\n"
     "Tests: 2, accepted: 1, not accepted: 1.\n",
     1},
    {"answers_alone",
     {{"01.in", twoParts}, {"03.ans", "YES\n"}, {"07.a", "YES\n"}},
     {},
     {},
     {{"01.out", rightOfTwoParts}, {"03.out", "YES\n"}},
     "test  verdict   comment\n"
     "01    ok\n"
     "03    no input  An answer without a test input: 03.ans\n"
     "07    no input  An answer without a test input: 07.a\n"
     "Tests: 3, accepted: 1, not accepted: 2.\n",
     1},
    // Slips are shown whether or not a test of the name exists, and change
    // nothing; the files kept beside the tests on purpose are no row, nor
    // outputs when the outputs lie among the tests.
    {"slips_and_kept_files_beside_the_outputs",
     {{"05.in", twoParts},
      {"05.out", rightOfTwoParts},
      {"05.IN", twoParts},
      {"05.In", twoParts},
      {"05.ANS", "NO\n"},
      {"06.in.txt", twoParts},
      {"06.in~", twoParts},
      {"06.ans.bak", "NO\n"},
      {"07.A", "NO\n"},
      {"07.a~", "NO\n"},
      {"05.in.statement", twoParts},
      {"05.ans.statement", "NO\n"},
      {"05.in.download", twoParts},
      {"05.ans.download", "NO\n"},
      {"05.interaction", "x"},
      {"testdata.yaml", "x"},
      {"05.png", "x"},
      {"05.jpg", "x"},
      {"05.svg", "x"},
      {"05.pdf", "x"}},
     {},
     {},
     {{"", ""}},
     "test        verdict     comment\n"
     "05          ok\n"
     "05.ANS      not a test  A test suffix with capitals: only .in, .ans and .a are read\n"
     "05.IN       not a test  A test suffix with capitals: only .in, .ans and .a are read\n"
     "05.In       not a test  A test suffix with capitals: only .in, .ans and .a are read\n"
     "06.ans.bak  not a test  Text after a test suffix: only .in, .ans and .a are read\n"
     "06.in.txt   not a test  Text after a test suffix: only .in, .ans and .a are read\n"
     "06.in~      not a test  Text after a test suffix: only .in, .ans and .a are read\n"
     "07.A        not a test  A test suffix with capitals: only .in, .ans and .a are read\n"
     "07.a~       not a test  Text after a test suffix: only .in, .ans and .a are read\n"
     "Tests: 1, accepted: 1, not accepted: 0.\n",
     0},
    // Never judged: a wrong answer without a test is not accepted either.
    {"output_without_a_test",
     {{"01.in", twoParts}},
     {},
     {},
     {{"01.out", rightOfTwoParts}, {"09.out", "YES\n"}},
     "test    verdict                comment\n"
     "01      ok\n"
     "09.out  output without a test  There is no test for this output\n"
     "Tests: 1, accepted: 1, not accepted: 0; outputs without a test: 1.\n",
     1},
    // The bare 08 and 08.in name test 08 in the two layouts: one row, with
    // both outputs; 08.in.in is test 08.in, with an output of its own.
    {"two_files_of_one_test",
     {{"08", twoParts}, {"08.in", triangle}, {"08.in.in", triangle}, {"09", twoParts}},
     {},
     {},
     {{"08", rightOfTwoParts},
      {"08.out", "YES\n"},
      {"08.in.out", "YES\n"},
      {"09", rightOfTwoParts}},
     "test   verdict     comment\n"
     "08     two inputs  Two files name this test: 08, 08.in\n"
     "08.in  ok\n"
     "09     ok\n"
     "Tests: 3, accepted: 2, not accepted: 1.\n",
     1},
    // 13.out is test 13's output, not also the bare output of test 13.out;
    // test 05.IN, whose name the slip 05.IN has, is named by its file.
    {"an_output_and_a_name_of_one_test",
     {{"13.in", twoParts}, {"13.out.in", triangle}, {"05.IN.in", triangle}, {"05.IN", triangle}},
     {},
     {},
     {{"13.out", rightOfTwoParts}, {"13.out.out", "YES\n"}, {"05.IN.out", "YES\n"}},
     "test      verdict     comment\n"
     "05.IN.in  ok\n"
     "13        ok\n"
     "13.out    ok\n"
     "05.IN     not a test  A test suffix with capitals: only .in, .ans and .a are read\n"
     "Tests: 3, accepted: 3, not accepted: 0.\n",
     0},
};

class FolderLayoutTest : public ::testing::TestWithParam<FolderLayout> {};

TEST_P(FolderLayoutTest, GivesItsRowsAndExitCode) {
  const FolderLayout& c = GetParam();
  const TempDir dir;
  std::filesystem::create_directories(dir.File("tests"));
  for (const auto& [name, bytes] : c.tests) dir.Write("tests/" + name, bytes);
  for (const auto& [name, target] : c.links) {
    std::filesystem::create_symlink(target, dir.File("tests/" + name));
  }
  for (const std::string& fifo : c.fifos) {
    ASSERT_EQ(mkfifo(dir.File("tests/" + fifo).c_str(), 0644), 0);
  }
  // Outputs of {"", ""}: the outputs lie among the tests.
  const bool beside = c.outputs.size() == 1 && c.outputs[0].first.empty();
  if (!beside) {
    std::filesystem::create_directories(dir.File("out"));
    for (const auto& [name, bytes] : c.outputs) dir.Write("out/" + name, bytes);
  }
  ExpectRun(dir, {"--tests", "tests", "--outputs", beside ? "tests" : "out", "--lang", "en"},
            c.exitCode, c.table, "");
}

std::string FolderLayoutName(const ::testing::TestParamInfo<FolderLayout>& run) {
  return run.param.name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, FolderLayoutTest, ::testing::ValuesIn(folderLayouts),
                         FolderLayoutName);

// The new rows in Russian, and on the page, where a test that cannot be
// judged has nothing to explain.
TEST(FolderMode, TestsThatCannotBeJudgedInRussianAndOnThePage) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("tests"));
  std::filesystem::create_directories(dir.File("out"));
  dir.Write("tests/01", twoParts);
  dir.Write("tests/01.in", twoParts);
  dir.Write("tests/02.a", "NO\n");
  std::filesystem::create_symlink("nowhere", dir.File("tests/03"));
  dir.Write("tests/04.IN", twoParts);
  const RunResult result = Explain(
      {"--tests", "tests", "--outputs", "out", "--html", "page.html", "--lang", "ru"}, dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stdOut,
            "тест   вердикт           комментарий\n"
            "01     два входа         Этот тест назван двумя файлами: 01, 01.in\n"
            "02     нет входа         Ответ без входного файла теста: 02.a\n"
            "03     вход не читается  Входной файл теста не читается: ссылка, которая не ведёт "
            "к файлу\n"
            "04.IN  не тест           Суффикс теста с заглавными буквами: читаются только .in, "
            ".ans и .a\n"
            "Тестов: 3, принято: 0, не принято: 3.\n");
  std::string page;
  ASSERT_TRUE(dir.Read("page.html", page));
  for (const char* kind : {"twoinputs", "noinput", "unreadable", "notest"}) {
    EXPECT_NE(page.find("<tr class=\"test\" data-verdict=\"" + std::string(kind) + "\">"),
              std::string::npos)
        << kind;
  }
  EXPECT_EQ(page.find("<details"), std::string::npos);
}

// A folder that cannot be listed is named itself, not the folder given.
TEST(FolderMode, AnUnlistableFolderIsNamed) {
  const TempDir dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  std::filesystem::create_directories(dir.File("data/secret"));
  std::filesystem::create_directories(dir.File("out"));
  dir.Write("data/1.in", twoParts);
  ASSERT_EQ(chmod(dir.File("data").c_str(), 0755), 0);
  ASSERT_EQ(chmod(dir.File("out").c_str(), 0755), 0);
  ASSERT_EQ(chmod(dir.File("data/secret").c_str(), 0), 0);
  // Root lists any folder: the tool runs as the system's user nobody, from
  // a copy where it may run it.
  RunAs user;
  TempDir bin;
  std::string program = explainProgram;
  if (geteuid() == 0) {
    const passwd* entry = getpwnam("nobody");
    if (entry == nullptr) GTEST_SKIP() << "there is no user nobody to run as";
    user = RunAs{static_cast<int>(entry->pw_uid), static_cast<int>(entry->pw_gid)};
    ASSERT_EQ(chmod(bin.Path().c_str(), 0755), 0);
    program = bin.File("checker-explain");
    std::filesystem::copy_file(explainProgram, program);
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  }
  const RunResult result =
      RunProgram({program, "--tests", "data", "--outputs", "out", "--lang", "en"}, dir.Path(),
                 ConsoleKind::none, user);
  chmod(dir.File("data/secret").c_str(), 0755);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.stdOut, "");
  EXPECT_EQ(result.stdErr,
            "checker-explain: cannot list the folder " + dir.File("data/secret") + "\n");
}

// The page never takes the place of a file the run lists or reads, found
// by its identity, and never lies, where it really is, in a folder the run
// searches: the tests, the outputs, or a folder linked from them.
TEST(FolderMode, ThePageIsNeverWrittenAmongWhatIsRead) {
  const TempDir dir;
  for (const char* folder : {"data/secret", "out/secret", "real", "elsewhere"}) {
    std::filesystem::create_directories(dir.File(folder));
  }
  dir.Write("data/secret/1.in", twoParts);
  dir.Write("out/secret/1.out", "NO\n3\n1 2 4\n");
  dir.Write("out/secret/orphan.out", "YES\n");
  std::filesystem::create_symlink("../../real", dir.File("data/secret/linked"));
  std::filesystem::create_symlink("../out/secret", dir.File("elsewhere/into-outputs"));
  std::filesystem::create_hard_link(dir.File("out/secret/orphan.out"), dir.File("hard.html"));
  // A link to nothing: the write would create the file it names.
  std::filesystem::create_symlink("../data/secret/2.in", dir.File("elsewhere/dangling.html"));
  const std::string reads = "the file to write is one the tool reads: ";
  const std::string lies = "the file to write lies in a folder the tool searches: ";
  const std::string ending = "the page's name must end in .html: ";
  const struct {
    std::string page;
    std::string fault;
  } cases[] = {
      {"out/secret/orphan.out", ending},
      {"hard.html", reads},
      {"data/secret/1.in", ending},
      {"out/page.html", lies},
      {"data/page.html", lies},
      {"real/page.html", lies},
      {"elsewhere/into-outputs/page.html", lies},
      {"elsewhere/dangling.html", ending},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ExpectToolFault(dir, {"--tests", "data", "--outputs", "out", "--html", c.page},
                    c.fault + dir.File(c.page));
  }
  const RunResult beside =
      Explain({"--tests", "data", "--outputs", "out", "--html", "elsewhere/page.html"}, dir.Path());
  EXPECT_EQ(beside.exitCode, 1);  // orphan.out is an output without a test
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.File("elsewhere/page.html")));
}

}  // namespace
