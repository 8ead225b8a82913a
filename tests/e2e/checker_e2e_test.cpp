// The built checker run from the command line in a temporary directory.
// CHECKER_E2E_PROGRAM, CHECKER_E2E_EXAMPLES and CHECKER_E2E_RUN_PREFIX in the
// environment name another checker, other examples and a command to run it
// under (tests/e2e/process_runner.h): the examples under valgrind, say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/support/cp866_text.h"

namespace {

// Starts the built checker as a separate process and compares its exit code, its streams and its
// files with exact expected bytes. Every run goes through RunChecker, reached either from CaseRun,
// which ties a case's files to the runner, or from a lambda handed to a shared Expect routine. The
// usage text contains the checker's path, so program has to be defined before it: constants of one
// file are initialised in the order of their definition.
const std::string program =
    ProgramUnderTest("checker", ProgramPath("CHECKER_E2E_PROGRAM", CHECKER_PROGRAM));
const std::string usage =
    "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n" + program +
    " <input file> <output file> <answer file> [<result file>] \r\n";

RunResult RunChecker(const std::vector<std::string>& args, const std::string& directory,
                     ConsoleKind console = ConsoleKind::none) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(WithRunPrefix(argv), directory, console);
}

class CaseRun : public CaseFiles {
 public:
  using CaseFiles::CaseFiles;
  RunResult Run(const std::vector<std::string>& args, ConsoleKind console = ConsoleKind::none) {
    return RunChecker(args, dir.Path(), console);
  }
};

class VerdictCaseTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictCaseTest, ConsoleMode) {
  // A default argument is lost when a function is passed as a value, so the lambda supplies the
  // two-argument call.
  ExpectConsoleMode(GetParam(),
                    [](const auto& args, const auto& dir) { return RunChecker(args, dir); });
}

TEST_P(VerdictCaseTest, ResultFileMode) {
  ExpectResultFileMode(GetParam(),
                       [](const auto& args, const auto& dir) { return RunChecker(args, dir); });
}

std::string CaseName(const ::testing::TestParamInfo<VerdictCase>& run) { return run.param.name; }

INSTANTIATE_TEST_SUITE_P(Checker, VerdictCaseTest, ::testing::ValuesIn(VerdictCases()), CaseName);

const VerdictCase accepted{"accepted", "3\n1 2\n2 3\n", "NO\n2\n1 3\n", 0, "ok", ""};

TEST(CommandLine, WrongArgumentCountShowsUsage) {
  // None, two and five arguments lie on both sides of the three and four that are taken. The first
  // element spells out its type so that the list's element type can be deduced.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"in.txt", "out.txt"},
        {"in.txt", "out.txt", "ans.txt", "result.txt", "extra"}}) {
    CaseRun run(accepted);
    const RunResult result = run.Run(args);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr, usage);
    std::string ignored;
    EXPECT_FALSE(run.dir.Read("result.txt", ignored));
  }
}

TEST(CommandLine, NamesHoldingABlankAreRefused) {
  // "my in.txt" through a shell is one argument; cut at its space it would
  // become two names and shift a later one into the result file's place.
  // Any byte up to 32 in a name ends the run as a wrong count does.
  for (const char byte : {' ', '\t', '\n', '\x01', '\x1F'}) {
    // The bytes include both ends of the refused range that an argument can hold, 1 and 32; byte 0
    // would end the argument itself. The flag true asks for the refusal.
    ExpectNamesHoldingByte(byte, true, usage,
                           [](const auto& args, const auto& dir) { return RunChecker(args, dir); });
  }
}

TEST(CommandLine, QuotationMarkInANameIsAnOrdinaryByte) {
  ExpectNamesHoldingByte('"', false, usage,
                         [](const auto& args, const auto& dir) { return RunChecker(args, dir); });
}

TEST(CommandLine, EmptyArgumentsAreDroppedOnlyAtTheEnd) {
  // At the end nothing of a name is lost, so nothing is refused; before a
  // name, dropping it would move that name a place down.
  CaseRun run(accepted);
  const RunResult atEnd = run.Run({"in.txt", "out.txt", "ans.txt", "", ""});
  EXPECT_EQ(atEnd.exitCode, 0);
  EXPECT_EQ(atEnd.stdErr, ConsoleText(accepted));
  // Dropping the empty argument of the second line would leave in.txt, ans.txt and result.txt, a
  // count that is taken, with the answer read as the output. The last line ends in a blank, not an
  // empty argument, so the rule for bytes up to 32 refuses it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"", "in.txt", "", "out.txt", "ans.txt", ""},
        {"in.txt", "", "ans.txt", "result.txt"},
        {"in.txt", "out.txt", "ans.txt", " "}}) {
    const RunResult refused = run.Run(args);
    EXPECT_EQ(refused.exitCode, 5);
    EXPECT_EQ(refused.stdErr, usage);
  }
}

TEST(ResultFile, CannotBeWritten) {
  // On Linux /dev/full opens and fails only when written, while the missing folder and the
  // directory "." fail at the opening: both kinds of failure must give the same message.
  for (const std::string name : {"/dev/full", "missing-dir/result.txt", "."}) {
    SCOPED_TRACE(name);
    CaseRun run(accepted);
    const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt", name});
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr,
              "ОШИБКА Невозможно создать файл с результатом проверки " + name + " \r\n");
  }
}

TEST(Files, DirectoryGivenAsTheOutputIsAMissingFile) {
  ExpectFolderAsOutputIsAMissingFile(
      [](const auto& args, const auto& dir) { return RunChecker(args, dir); });
}

TEST(Terminal, ColoursAndResetOnAcceptance) {
  CaseRun run(accepted);
  const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt"}, ConsoleKind::pseudoTerminal);
  EXPECT_EQ(result.exitCode, 0);
  // 92 is bright green, 37 white for the comment and 39 the terminal's default colour. The comment
  // is empty, so the blanks before and after it stand together.
  EXPECT_EQ(result.terminal, "\x1b[92mok\x1b[37m  \r\n\x1b[39m");
  EXPECT_EQ(result.stdErr, "");
  EXPECT_EQ(result.stdOut, "");
}

TEST(Terminal, EveryStatusColour) {
  struct Case {
    std::string output;
    std::string shown;
  };
  // The two PE verdicts differ in colour: data after a complete answer, the 7 here, is bright
  // cyan, while a bad token is bright red like a wrong answer.
  const Case cases[] = {
      {"NO\n2\n1 3\n7",
       "\x1b[96mPE Неверный формат вывода\x1b[37m Лишняя информация в выходном файле \r\n\x1b[39m"},
      {"YES\n", "\x1b[91mWA Неверный ответ\x1b[37m \"YES\" вместо \"NO\" \r\n\x1b[39m"},
      {"NO\nx",
       "\x1b[91mPE Неверный формат вывода\x1b[37m Вместо \"x\" ожидалось целое число \r\n\x1b[39m"},
  };
  for (const Case& c : cases) {
    CaseRun run(VerdictCase{"", "3\n1 2\n2 3\n", c.output, 0, "", ""});
    EXPECT_EQ(run.Run({"in.txt", "out.txt", "ans.txt"}, ConsoleKind::pseudoTerminal).terminal,
              c.shown);
  }
}

TEST(Terminal, FailureBeepsAfterItsStatus) {
  CaseRun run(VerdictCase{"", "3\n1 x\n", "NO\n", 5, "", ""});
  // A result file is named, yet the failure still shows on the terminal, with the beep between the
  // status and the colour change.
  const RunResult result =
      run.Run({"in.txt", "out.txt", "ans.txt", "result.txt"}, ConsoleKind::pseudoTerminal);
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_EQ(result.terminal,
            "\x1b[91mОШИБКА\a\x1b[37m Вместо \"x\" ожидалось целое число (in.txt) \r\n\x1b[39m");
}

TEST(Terminal, ContestantBytesAreShownOnlyAsGlyphs) {
  // Every byte but CR and LF, inside the first line: none may reach the
  // terminal as a control.
  std::string line;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n' && b != 26) line += static_cast<char>(b);
  }
  // The first 200 bytes reach value 202: 24 from the range 0 to 25 without CR and LF, then 176
  // from 27 on. The escape byte itself is among them.
  CaseRun run(VerdictCase{"", "3\n1 2\n", line.substr(0, 200) + "\n", 1, "", ""});
  const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt"}, ConsoleKind::pseudoTerminal);
  EXPECT_EQ(result.exitCode, 1);
  const std::string shown = result.terminal;
  std::size_t escapes = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Where char is signed, a UTF-8 byte such as 0xE2 would be -30 and count as a control.
    const auto c = static_cast<unsigned char>(shown[i]);
    if (c == 0x1b) ++escapes;
    EXPECT_FALSE(c < 32 && c != '\r' && c != '\n' && c != 0x1b)
        << "control byte " << int(c) << " at " << i;
  }
  EXPECT_EQ(escapes, 3u);  // the two colours and the final reset
  // These are the glyphs of bytes 1, 2 and 3 in the DOS code pages: the controls were drawn, not
  // dropped.
  EXPECT_NE(shown.find("☺☻♥"), std::string::npos);
}

TEST(NoTerminal, StandardErrorCarriesGlyphsWithoutEscapes) {
  CaseRun run(VerdictCase{"", "3\n1 x\n", "NO\n", 5, "", ""});
  const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt"});
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_EQ(result.stdErr, "ОШИБКА Вместо \"x\" ожидалось целое число (in.txt) \r\n");
  EXPECT_EQ(result.stdErr.find('\x1b'), std::string::npos);
  EXPECT_EQ(result.stdErr.find('\a'), std::string::npos);
  EXPECT_EQ(result.stdOut, "");
}

}  // namespace

namespace {

TEST(Examples, EachGivesItsDocumentedVerdict) {
  ExpectExamples(ExamplesDir(EXAMPLES_DIR),
                 [](const auto& args, const auto& dir) { return RunChecker(args, dir); });
}

}  // namespace
