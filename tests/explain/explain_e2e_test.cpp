// checker-explain, built, run in a temporary directory: its verdict against
// checker-kattis's on the shared cases, the explanation of every fault, the
// folder mode on a Kattis and a Polygon layout, and the tool's own faults.
#include <gtest/gtest.h>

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

RunResult Explain(const std::vector<std::string>& args, const std::string& directory) {
  std::vector<std::string> argv{explainProgram};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, directory, ConsoleKind::none);
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// What follows "Where it goes wrong: ".
std::string FaultPart(const std::string& text) {
  const std::string mark = "Where it goes wrong: ";
  const std::size_t at = text.find(mark);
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
    if (!c.output) {
      EXPECT_EQ(explained.exitCode, 1);
      EXPECT_EQ(FirstLine(explained.stdOut),
                english ? "no output There is no output file" : "нет вывода Файла с выводом нет");
      continue;
    }
    EXPECT_EQ(explained.exitCode, c.verdict == 0 ? 0 : 1);
    if (!english) {
      EXPECT_EQ(FirstLine(explained.stdOut),
                convention_model::StatusLine(c.verdict, CommentText(c)));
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

std::string SharedCaseName(const ::testing::TestParamInfo<VerdictCase>& run) {
  return run.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedCaseTest, ::testing::ValuesIn(VerdictCases()),
                         SharedCaseName);

struct ExplanationCase {
  std::string name;
  std::string input;
  std::string output;
  std::string verdict;  // the first line
  std::string fault;    // what follows "Where it goes wrong: "
};

void PrintTo(const ExplanationCase& c, std::ostream* out) { *out << c.name; }

// Components ({1, 2}, {3}) and ({4}, {5}): side A of each is taken.
const std::string twoParts = "5\n1 3\n2 3\n4 5\n";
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
     "  Component 2: should take side A (its size 1), of the component's vertices listed: 0.\n"},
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
  const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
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
      "\n"
      "Where it goes wrong: the count is 2, but it must be 3.\n"
      "  Component 1: should take side A (its size 2), of the component's vertices listed: 2.\n"
      "  Component 2: should take side A (its size 1), of the component's vertices listed: 0.\n");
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
      {"5\n1 2\n2 3\n3 1\n4 4\n", "a self-loop at vertex 4."},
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
  dir.Write("in.txt", "3\n1 2\n2 101\n");
  dir.Write("out.txt", "NO\n");
  const RunResult result = Explain({"in.txt", "out.txt", "--lang", "en"}, dir.Path());
  EXPECT_EQ(FirstLine(result.stdOut), "FAIL Vertex number 101 out of range 1..100 (in.txt)");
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
  for (int i = 0; i < 6; ++i) {
    deep += "/folder with blanks " + std::string(40, 'a' + static_cast<char>(i));
    std::filesystem::create_directory(deep);
  }
  ASSERT_GT(deep.size(), 255u);
  const std::string input = deep + "/the input.txt";
  {
    std::FILE* f = std::fopen(input.c_str(), "wb");
    std::fputs("3\n1 2\n2 x3\n", f);
    std::fclose(f);
    f = std::fopen((deep + "/junk out").c_str(), "wb");
    for (int i = 0; i < 4096; ++i) std::fputc((i * 131) & 0xFF, f);
    std::fclose(f);
  }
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
  const std::string blanks(64 << 20, ' ');
  dir.Write("blanks.txt", "YES\n" + blanks + "\n");
  dir.Write("far.txt", "YES\n" + blanks + "thanks\n");
  dir.Write("line.txt", std::string(64 << 20, 'Y'));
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
    EXPECT_LE(large.peakMemoryKiB, small.peakMemoryKiB + 512);
  }
}

// The locale decides the language unless --lang does: LC_ALL, then
// LC_MESSAGES, then LANG.
TEST(Explanation, LanguageFromTheLocale) {
  const TempDir dir;
  dir.Write("in.txt", "3\n1 2\n2 3\n");
  dir.Write("out.txt", "YES\n");
  const struct {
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
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  const auto set = [](const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  };
  for (const auto& c : cases) {
    set("LC_ALL", c.all);
    set("LC_MESSAGES", c.messages);
    set("LANG", c.lang);
    std::vector<std::string> args{"in.txt", "out.txt"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const RunResult result = Explain(args, dir.Path());
    EXPECT_EQ(FirstLine(result.stdOut), c.first);
  }
  for (const auto& [name, value] : saved) set(name.c_str(), value ? value->c_str() : nullptr);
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

// The picture or the page never takes the place of a file the tool reads:
// by its name, a symbolic link or a hard link, in either mode.
TEST(ToolFaults, NeverWritesOverAFileItReads) {
  const TempDir dir;
  dir.Write("in.txt", twoParts);
  dir.Write("out.txt", "NO\n3\n1 2 4\n");
  dir.Write("ans.txt", "NO\n3\n1 2 4\n");
  std::filesystem::create_symlink("in.txt", dir.File("link.svg"));
  std::filesystem::create_hard_link(dir.File("out.txt"), dir.File("hard.svg"));
  std::filesystem::create_directory(dir.File("tests"));
  std::filesystem::create_directory(dir.File("outputs"));
  dir.Write("tests/1.in", twoParts);
  dir.Write("outputs/1.out", "NO\n3\n1 2 4\n");
  const std::vector<std::vector<std::string>> calls = {
      {"in.txt", "out.txt", "--svg", "in.txt"},
      {"in.txt", "out.txt", "--svg", "./out.txt"},
      {"in.txt", "out.txt", "ans.txt", "--svg", "ans.txt"},
      {"in.txt", "out.txt", "--svg", "link.svg"},
      {"in.txt", "out.txt", "--svg", "hard.svg"},
      {"--tests", "tests", "--outputs", "outputs", "--html", "tests/1.in"},
      {"--tests", "tests", "--outputs", "outputs", "--html", "outputs/1.out"},
  };
  for (const auto& args : calls) {
    SCOPED_TRACE(args.back());
    const auto before = FilesUnder(dir.Path());
    const RunResult result = Explain(args, dir.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.stdErr, "checker-explain: the file to write is one the tool reads: " +
                                 (std::filesystem::path(dir.Path()) / args.back()).string() + "\n");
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
  const auto before = FilesUnder(dir.Path());
  const RunResult result =
      Explain({"--tests", "data", "--outputs", "runs", "--lang", "en"}, dir.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stdErr, "");
  EXPECT_EQ(result.stdOut,
            "test           verdict                comment\n"
            "sample/1       ok\n"
            "secret/2       WA Wrong answer        \"NO\" instead of \"YES\"\n"
            "secret/10      ok\n"
            "secret/11      no output              There is no output file\n"
            "secret/12      FAIL                   Instead of \"y\" an integer was expected "
            "(12.in)\n"
            "secret/13.out  output without a test  There is no test for this output\n"
            "Tests: 5, accepted: 2, not accepted: 3; outputs without a test: 1.\n");
  EXPECT_EQ(FilesUnder(dir.Path()), before);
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
            "02    два вывода  Для теста есть два вывода: 02.out, 02\n"
            "Тестов: 2, принято: 1, не принято: 1.\n");
  std::string page;
  ASSERT_TRUE(dir.Read("page.html", page));
  EXPECT_NE(page.find("<section class=\"explanation\" id=\"test-2\" data-verdict=\"two\">"),
            std::string::npos);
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
            "d\\x1B      two outputs            The test has two outputs: d\\x1B.out, d\\x1B\n"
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

TEST(FolderMode, EmptyFolderIsAllAccepted) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("tests"));
  const RunResult result =
      Explain({"--tests", "tests", "--outputs", "tests", "--lang", "en"}, dir.Path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stdOut, "test  verdict  comment\nTests: 0, accepted: 0, not accepted: 0.\n");
}

}  // namespace
