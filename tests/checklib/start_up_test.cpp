/*
 * Checks the start of a run: the command line is cut into arguments, a wrong one is answered with
 * the usage text, and otherwise the names are recorded and the files opened. The cutting and usage
 * functions are called directly, while StartUp and StartRun work on the fake host, whose lists of
 * opened, closed and created files show how far a run got. StartRun takes a plan that says which
 * argument goes to which reader and in what order they open. Several tests pin an order of checks:
 * usage before name length, and name length before any opening.
 */
#include "checklib/start_up.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/run.h"
#include "checklib/verdict.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"

namespace {

const std::string usageHeader =
    "Тестирующая программа должна вызываться со следующими параметрами:\r\n";
const std::string argumentList = " <input file> <output file> <answer file> [<result file>]";

// Bytes up to 32 separate arguments, and quotes have no special meaning. With seven words the
// count is 7, but only the first four are compared.
TEST(CutCommandLine, RunsOfBytesAbove32) {
  struct Case {
    std::string text;
    std::vector<std::string> arguments;
    std::size_t count;
  };
  // Bytes from 0x80 up belong to the argument, so the comparison with 32 must treat them as
  // unsigned. The split literal keeps b and c out of the \x escapes before them.
  const Case cases[] = {
      {"", {}, 0},
      {"  \t ", {}, 0},
      {"in out ans", {"in", "out", "ans"}, 3},
      {" \t in\t\t out  ans \r\n", {"in", "out", "ans"}, 3},
      {"in \"my out\" ans", {"in", "\"my", "out\"", "ans"}, 4},
      {"a\x01"
       "b\x1F"
       "c d",
       {"a", "b", "c", "d"},
       4},
      {"\xE0\xFF x", {"\xE0\xFF", "x"}, 2},
      {"1 2 3 4 5 6 7", {"1", "2", "3", "4"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CommandLine line = CutCommandLine(c.text);
    EXPECT_EQ(line.count, c.count);
    for (std::size_t k = 0; k < c.arguments.size(); ++k) {
      EXPECT_EQ(line.Argument(k + 1).View(), c.arguments[k]);
    }
    // Arguments are numbered from 1, and a number past the count gives an empty name rather than a
    // fault.
    EXPECT_TRUE(line.Argument(c.count + 1).Empty());
  }
  EXPECT_EQ(CutCommandLine(std::string(300, 'n')).Argument(1).Length(), 255u);
}

// Only a backslash ends the directory part: a drive letter with its colon and forward slashes stay
// in the name, and a path ending in a backslash leaves it empty.
TEST(UsageText, NameAfterTheLastBackslashOnly) {
  struct Case {
    std::string path;
    std::string name;
  };
  const Case cases[] = {
      {"C:\\JUDGE\\BIN\\CHECK.EXE", "CHECK.EXE"},
      {"CHECK.EXE", "CHECK.EXE"},
      {"C:CHECK.EXE", "C:CHECK.EXE"},
      {"C:/JUDGE/CHECK.EXE", "C:/JUDGE/CHECK.EXE"},
      {"/usr/bin/checker", "/usr/bin/checker"},
      {"", ""},
      {"dir\\", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Glyphs(std::string(UsageText(c.path).View())), usageHeader + c.name + argumentList);
  }
  // 125 bytes of fixed text: a name of 130 bytes still fits, one of 131 does not.
  EXPECT_EQ(UsageText(std::string(130, 'n')).Length(), 255u);
  const ShortString cut = UsageText(std::string(131, 'n'));
  // 125 + 131 = 256 bytes, one too many, so only the closing bracket is lost.
  EXPECT_EQ(cut.Length(), 255u);
  EXPECT_TRUE(cut.View().ends_with("file>"));
}

// Here a space and not a line end follows the colon, and the argument list comes from the caller.
TEST(UsageLine, OneLineWithTheProgramsOwnArguments) {
  EXPECT_EQ(Glyphs(std::string(UsageLine("C:\\JUDGE\\CHECK.EXE", ShortString(" <a> <b>")).View())),
            "Тестирующая программа должна вызываться со следующими параметрами: CHECK.EXE <a> <b>");
  EXPECT_EQ(UsageLine(std::string(300, 'n'), ShortString(" <a>")).Length(), 255u);
}

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    Host().programPath = "C:\\JUDGE\\CHECK.EXE";
    Host().AddFile("in", "1");
    Host().AddFile("out", "NO");
    Host().AddFile("ans", "");
  }
};

TEST_F(StartUpTest, WrongArgumentCountShowsTheUsageText) {
  // The last line has five words, because quotes do not join them: in, "my, out", "my and ans".
  for (const char* line :
       {"", "in", "in out", "in out ans res extra", "in \"my out\" \"my ans\""}) {
    SCOPED_TRACE(line);
    ResetRun();
    Host().programPath = "C:\\JUDGE\\CHECK.EXE";
    Host().commandLine = line;
    const Outcome outcome = Observe(StartUp);
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.status, "ОШИБКА");
    EXPECT_TRUE(outcome.beeped);
    EXPECT_EQ(outcome.comment, usageHeader + "CHECK.EXE" + argumentList);
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST_F(StartUpTest, AmbiguousCommandLineShowsTheUsageTextFirst) {
  // Whatever the text and its count, and before a name is found too long.
  const std::string longName(300, 'n');
  for (const std::string& line :
       {std::string("in out ans"), std::string("in out ans res"), "in out ans " + longName,
        longName + " out ans", std::string("in \"my out\" ans")}) {
    SCOPED_TRACE(line);
    ResetRun();
    Host().programPath = "C:\\JUDGE\\CHECK.EXE";
    // The files exist and the first two lines would start a run, so there only the ambiguity can
    // bring the usage text. No result file is written for res either.
    for (const char* file : {"in", "out", "ans"}) Host().AddFile(file, "1");
    Host().commandLine = line;
    Host().ambiguousAt = 1;
    const Outcome outcome = Observe(StartUp);
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.status, "ОШИБКА");
    EXPECT_EQ(outcome.comment, usageHeader + "CHECK.EXE" + argumentList);
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST_F(StartUpTest, ThreeArgumentsMeanConsoleModeAndFourAResultFile) {
  Host().commandLine = "in out ans";
  StartUp();
  EXPECT_TRUE(resultFileName.Empty());
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in", "out", "ans"}));

  ResetRun();
  Host().AddFile("in", "1");
  Host().AddFile("out", "NO");
  Host().commandLine = "  in  out\tans  ..\\r\xE9s.txt ";
  StartUp();
  EXPECT_EQ(resultFileName.View(), "..\\r\xE9s.txt");
  // The first byte tells which file each reader got. The answer was not registered again after the
  // reset, and a missing answer opens as empty.
  EXPECT_EQ(Probe(inputReader).Current(), '1');
  EXPECT_EQ(Probe(outputReader).Current(), 'N');
  EXPECT_TRUE(Probe(answerReader).AtEnd());
}

// The space inside the quotes makes four arguments, so the names shift: "my is the input, out" the
// output, ans the answer and in the result file.
TEST_F(StartUpTest, QuotedNameBecomesTwoArgumentsAndTheLastOneTheResultFile) {
  Host().AddFile("\"my", "1");
  Host().AddFile("out\"", "NO");
  Host().commandLine = "\"my out\" ans in";
  StartUp();
  EXPECT_EQ(resultFileName.View(), "in");
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"\"my", "out\"", "ans"}));
}

TEST_F(StartUpTest, NameLongerThan255BytesIsRefusedBeforeAnyFileIsOpened) {
  // Cut to 255 bytes it would name another file, here one that exists.
  const std::string name(255, 'n');
  struct Case {
    std::string commandLine;
    std::string comment;
  };
  const Case cases[] = {
      {name + "x out ans", "Ошибка открытия файла " + name},
      {"in " + name + "x ans", "Ошибка открытия файла " + name},
      {"in out " + name + "x", "Ошибка открытия файла " + name},
      {"in out ans " + name + "x", "Невозможно создать файл с результатом проверки " + name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    ResetRun();
    for (const char* file : {"in", "out", "ans"}) Host().AddFile(file, "1");
    Host().AddFile(name, "1");
    Host().commandLine = c.commandLine;
    const Outcome outcome = Observe(StartUp);
    EXPECT_EQ(outcome.exitCode, 5);
    // The console line is cut too: in the first case a space, 22 bytes of text and 232 of the 255
    // letters n fill its 255 bytes.
    EXPECT_EQ(outcome.commentLine, Glyphs((" " + Cp866Bytes(c.comment) + " \r\n").substr(0, 255)));
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
  ResetRun();
  for (const char* file : {"in", "out", "ans"}) Host().AddFile(file, "1");
  // Exactly 255 bytes is still accepted.
  Host().commandLine = "in out ans " + name;
  StartUp();
  EXPECT_EQ(resultFileName.View(), name);
}

TEST_F(StartUpTest, OpenThatFailsForWantOfResourcesIsAFailureInEveryRole) {
  // No verdict may come of it: not a missing output (a presentation error),
  // nor an empty input or answer. Nothing is written either.
  for (const char* role : {"in", "out", "ans"}) {
    SCOPED_TRACE(role);
    ResetRun();
    Host().AddFile("in", "1");
    Host().AddFile("out", "NO");
    Host().AddFile("ans", "");
    Host().files[role].resourceFault = true;
    Host().commandLine = "in out ans res";
    const Outcome outcome = Observe(StartUp);
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.status, "ОШИБКА");
    EXPECT_EQ(outcome.comment, std::string("Ошибка открытия файла ") + role);
    // This failure goes to the console although a result file was named, and files opened before
    // it are not closed.
    EXPECT_TRUE(Host().created.empty());
    EXPECT_TRUE(Host().readersClosed.empty());
  }
}

TEST_F(StartUpTest, MissingOutputEndsTheRunBeforeTheAnswerIsOpened) {
  Host().commandLine = "in missing ans res";
  const int exitCode = RunToEnd(StartUp);
  // The result file name is already recorded, so the verdict goes there.
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(
      Host().created["res"],
      ".Result Number = 2\r\n.Result Description = " + Cp866Bytes("PE Неверный формат вывода") +
          "\r\n.Check Comments = " + Cp866Bytes("Отсутствует файл missing") + "\r\n");
  // The missing file does not count as opened, and ans is never tried; in, already open, is closed
  // by the end of the run.
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in"}));
  EXPECT_EQ(Host().readersClosed, (std::vector<std::string>{"in"}));
}

// A plan unlike any program's: the answer opened first, the output on
// standard input, the result file name joined with a suffix.
ShortString PlanUsage() { return ShortString("usage"); }
// fileArgument lists input, output and answer in that order: here the input is argument 2, the
// answer argument 1, and 0 sends the output to standard input. For "ans in dir" the result file is
// argument 3 with the suffix, dir.res.
constexpr StartUpPlan otherPlan{.fewest = 2,
                                .most = 3,
                                .usage = PlanUsage,
                                .checkArguments = nullptr,
                                .fileArgument = {2, 0, 1},
                                .resultArgument = 3,
                                .resultSuffix = ".res",
                                .openingOrder = {roleAnswer, roleInput, roleOutput}};

TEST_F(StartUpTest, RunStartsAsItsPlanSays) {
  Host().AddFile(FakeHost::standardInput, "NO");
  Host().commandLine = "ans in dir";
  StartRun(otherPlan);
  EXPECT_EQ(resultFileName.View(), "dir.res");
  // Standard input is taken before any file is opened, then read last.
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{FakeHost::standardInput, "ans", "in"}));
  EXPECT_EQ(Probe(inputReader).Current(), '1');
  EXPECT_EQ(Probe(outputReader).Current(), 'N');

  // Without the result file's argument no suffix is joined.
  ResetRun();
  Host().AddFile("in", "1");
  Host().AddFile(FakeHost::standardInput, "NO");
  Host().commandLine = "ans in";
  StartRun(otherPlan);
  EXPECT_TRUE(resultFileName.Empty());
}

TEST_F(StartUpTest, ThePlansOrderDecidesWhichFaultComesFirst) {
  // Both the answer and the input are unreadable: the plan opens the answer
  // first, so its fault is the one reported.
  Host().AddFile(FakeHost::standardInput, "NO");
  Host().files["in"].failSizeQuery = true;
  Host().files["ans"].failSizeQuery = true;
  // If the input were opened first the comment would name in, so the expected ans proves that the
  // plan was followed.
  Host().commandLine = "ans in";
  const Outcome outcome = Observe([] { StartRun(otherPlan); });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(outcome.comment, "Ошибка открытия файла ans");

  // A name that the suffix would make longer than 255 bytes is refused
  // before any file is opened.
  ResetRun();
  // 252 bytes and the 4 of .res make 256. The files are gone after the reset, but the refusal
  // comes before they are needed.
  Host().commandLine = "ans in " + std::string(252, 'd');
  EXPECT_TRUE(Observe([] {
                StartRun(otherPlan);
              }).comment.starts_with("Невозможно создать файл с результатом проверки ddd"));
  EXPECT_TRUE(Host().readersOpened.empty());
}

}  // namespace
