// The programs for other testing systems, built, run from the command line in
// a temporary directory: the shared verdict cases through every way of
// calling them, then what each convention adds: wrong command lines, report
// files and feedback directories that cannot be written, XML escaping,
// standard input that is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "generated/checker_programs.h"
#include "tests/e2e/convention_cases.h"
#include "tests/e2e/process_runner.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/support/cp866_text.h"

namespace {

using convention_model::ExitCode;

// Runs the program of each convention as a separate process and checks exit codes, messages and
// files left behind. The shared cases go through ConventionCaseTest, which only hands
// RunConvention to ExpectConventionCase. The other tests mostly build a Scene, a fresh directory
// with one case and a feedback folder, and several list its files before and after the run to show
// that a refused call wrote nothing. Expected messages are put together from a status word, one of
// the two texts defined first here, and a path.
const std::string usageHeader =
    "Тестирующая программа должна вызываться со следующими параметрами: ";
const std::string noResultFile = "Невозможно создать файл с результатом проверки ";

// build/bin/checker-testlib and the others, as the record names them, or
// the programs of the folder that CHECKER_E2E_PROGRAM_DIR names.
std::string PathOf(Program program) {
  const std::string& name = convention_model::ProgramName(program);
  return ProgramUnderTest(name, std::string(checkerProgramDir) + "/" + name);
}

// A call without an input gets the default StandardInput, which gives the program no stream to
// read. The test for a missing stream relies on this.
RunResult RunConvention(Program program, const std::vector<std::string>& args,
                        const std::string& directory, const StandardInput& input = {}) {
  std::vector<std::string> argv{PathOf(program)};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, directory, ConsoleKind::none, {}, input);
}

using CaseOfRow = std::tuple<ConventionRow, VerdictCase>;

class ConventionCaseTest : public ::testing::TestWithParam<CaseOfRow> {};

TEST_P(ConventionCaseTest, ReportsAsItsSystemExpects) {
  ExpectConventionCase(std::get<0>(GetParam()), std::get<1>(GetParam()),
                       [](Program program, const auto& args, const auto& dir, const auto& input) {
                         return RunConvention(program, args, dir, input);
                       });
}

// Joins row and case, as in "kattis_pipe_" followed by the case's name. GoogleTest needs each
// result to be unique and made of letters, digits and underscores, so row and case names must keep
// to that.
std::string CaseName(const ::testing::TestParamInfo<CaseOfRow>& run) {
  return std::get<0>(run.param).name + "_" + std::get<1>(run.param).name;
}

// Combine pairs every row with every case, so a new row or a new case is tested against all the
// others without a change here.
INSTANTIATE_TEST_SUITE_P(Conventions, ConventionCaseTest,
                         ::testing::Combine(::testing::ValuesIn(ConventionRows()),
                                            ::testing::ValuesIn(VerdictCases())),
                         CaseName);

const VerdictCase accepted{"accepted", "3\n1 2\n2 3\n", "NO\n2\n1 3\n", 0, "ok", ""};
// Same input as the accepted case but the opposite answer, for tests that need a verdict with a
// comment to write.
const VerdictCase wrong{"wrong", "3\n1 2\n2 3\n", "YES\n", 1, "", ""};

// A run whose directory holds the accepted case and a feedback directory.
class Scene : public CaseFiles {
 public:
  // The base class lays the case's files first, so dir already exists when the feedback folder is
  // created in it.
  explicit Scene(const VerdictCase& c = accepted) : CaseFiles(c) {
    std::filesystem::create_directory(dir.File("feedback"));
  }
  RunResult Run(Program program, const std::vector<std::string>& args,
                const StandardInput& input = {}) const {
    return RunConvention(program, args, dir.Path(), input);
  }
  // The bytes stay empty because the content comes from the file itself, named by its full path.
  StandardInput OutputFile() const { return {StandardInput::Kind::file, dir.File("out.txt"), ""}; }
};

TEST(ConventionCommandLine, WrongCountsShowTheUsageLineAndWriteNothing) {
  const std::string testlibList =
      " <input file> <output file> <answer file> [<report file> [-appes]]";
  struct Case {
    Program program;
    std::vector<std::vector<std::string>> commandLines;
    int exitCode;
    std::string status;
    std::string arguments;
  };
  // Lines that are too long appear only for testlib, ejudge and cms: the kattis and pc2 programs
  // take further arguments after their own, as their usage shows, so for them only a short line is
  // wrong. PC^2's three names would be enough for testlib but lack the result file.
  const Case cases[] = {
      {Program::testlib,
       {{},
        {"in.txt", "out.txt"},
        {"in.txt", "out.txt", "ans.txt", "report.txt", "-appes", "x"},
        // A fifth argument can only be the switch for the XML report.
        {"in.txt", "out.txt", "ans.txt", "report.txt", "-xml"},
        // The switch in the report file's place: no file named -appes.
        {"in.txt", "out.txt", "ans.txt", "-appes"}},
       3,
       "FAIL",
       testlibList},
      {Program::ejudge,
       {{"in.txt"},
        {"in.txt", "out.txt", "ans.txt", "report.txt", "report.xml"},
        {"in.txt", "out.txt", "ans.txt", "-appes"}},
       6,
       "FAIL",
       testlibList},
      {Program::kattis,
       {{}, {"in.txt", "ans.txt"}},
       1,
       "ОШИБКА",
       " <input file> <answer file> <feedback dir> [<argument>...] < <output file>"},
      {Program::cms,
       {{"in.txt", "ans.txt"}, {"in.txt", "ans.txt", "out.txt", "report.txt"}},
       1,
       "ОШИБКА",
       " <input file> <correct output> <contestant output>"},
      // Without its result file PC^2's judgement cannot be written.
      {Program::pc2,
       {{}, {"in.txt", "out.txt", "ans.txt"}},
       1,
       "ОШИБКА",
       " <input file> <output file> <answer file> <result file> [<argument>...]"},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& args : c.commandLines) {
      SCOPED_TRACE(PathOf(c.program) + " with " + std::to_string(args.size()) + " arguments");
      const Scene scene;
      const auto files = FilesUnder(scene.dir.Path());
      // Every program is given the output on standard input, so a Kattis refusal can come only
      // from its arguments and not from a missing stream.
      const RunResult result = scene.Run(c.program, args, scene.OutputFile());
      EXPECT_EQ(result.exitCode, c.exitCode);
      // The whole line is compared, including the path the program was started by. It ends in a
      // bare line feed, unlike the CR and LF of the console checker.
      EXPECT_EQ(result.stdErr,
                c.status + " " + usageHeader + PathOf(c.program) + c.arguments + "\n");
      EXPECT_EQ(result.stdOut, "");
      EXPECT_EQ(FilesUnder(scene.dir.Path()), files);
    }
  }
}

TEST(TestlibReportFile, CannotBeWritten) {
  for (const Program program : {Program::testlib, Program::ejudge}) {
    for (const std::string name : {"/dev/full", "missing-dir/report.txt", "."}) {
      for (const bool xml : {false, true}) {
        SCOPED_TRACE(PathOf(program) + " " + name + (xml ? " -appes" : ""));
        // A comment to write: an empty one is written whole by writing
        // nothing.
        const Scene scene(wrong);
        std::vector<std::string> args{"in.txt", "out.txt", "ans.txt", name};
        if (xml) args.push_back("-appes");
        const RunResult result = scene.Run(program, args);
        // The case itself would be verdict 1. A report that can't be written turns it into a
        // failure, so the code is the program's own for 5.
        EXPECT_EQ(result.exitCode, ExitCode(program, 5));
        EXPECT_EQ(result.stdErr, "FAIL " + noResultFile + name + "\n");
        EXPECT_EQ(result.stdOut, "");
        // The program must not create the missing folder to make room for its report.
        EXPECT_FALSE(std::filesystem::exists(scene.dir.File("missing-dir")));
      }
    }
  }
}

TEST(TestlibReportFile, MarkupInTheCommentIsEscapedInXmlOnly) {
  // A bad token of the contestant's output is quoted in the comment.
  const VerdictCase markup{"markup", "3\n1 2\n", "NO\n2\n1 &<>\"'x\n", 2, "", ""};
  // The token is quoted as it stands, its own quotation mark included. Standard error and the
  // plain report carry exactly this text, whichever form is asked for.
  const std::string comment = "Вместо \"&<>\"'x\" ожидалось целое число";
  for (const bool xml : {false, true}) {
    CaseFiles files(markup);
    std::vector<std::string> args{"in.txt", "out.txt", "ans.txt", "report.txt"};
    if (xml) args.push_back("-appes");
    const RunResult result = RunConvention(Program::testlib, args, files.dir.Path());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.stdErr, "wrong output format " + comment + "\n");
    std::string report;
    ASSERT_TRUE(files.dir.Read("report.txt", report));
    // Four characters are replaced, the ampersand, both angle brackets and the quotation mark,
    // while the apostrophe stays. The XML report ends with a line feed, the plain one with the
    // comment's last character.
    EXPECT_EQ(report,
              xml ? "<?xml version=\"1.0\" encoding=\"utf-8\"?><result "
                    "outcome=\"presentation-error\">Вместо &quot;&amp;&lt;&gt;&quot;'x&quot; "
                    "ожидалось целое число</result>\n"
                  : comment);
  }
}

TEST(KattisFeedback, DirectoryThatCannotBeWrittenIsAFailure) {
  struct Case {
    std::string dir;
    std::string message;
  };
  // With or without its closing slash the folder is joined to the file name by a single slash. The
  // third entry is a file used as a folder, and the last is a folder that exists but in which
  // Linux lets no file be created.
  const Case cases[] = {{"missing", "missing/judgemessage.txt"},
                        {"missing/", "missing/judgemessage.txt"},
                        {"in.txt", "in.txt/judgemessage.txt"},
                        {"/proc/", "/proc/judgemessage.txt"}};
  for (const auto& [dir, message] : cases) {
    SCOPED_TRACE(dir);
    const Scene scene;
    const auto files = FilesUnder(scene.dir.Path());
    const RunResult result =
        scene.Run(Program::kattis, {"in.txt", "ans.txt", dir}, scene.OutputFile());
    EXPECT_EQ(result.exitCode, 1);
    // The text once, on standard error, since no message holds it.
    EXPECT_EQ(result.stdErr, "ОШИБКА " + noResultFile + message + "\n");
    EXPECT_EQ(result.stdOut, "");
    // Shows among other things that in.txt, named as the folder, kept its bytes.
    EXPECT_EQ(FilesUnder(scene.dir.Path()), files);
  }
}

TEST(KattisFeedback, DirectoryNameThatWouldBeCutIsRefused) {
  // Joined with /judgemessage.txt it would pass 255 bytes and name another
  // file.
  const Scene scene;
  // The slash and judgemessage.txt add 17 bytes, so 240 makes 257, two over the limit.
  const std::string dir(240, 'd');
  // The folder really exists, so the refusal can come only from the length of the name and not
  // from a failed opening.
  std::filesystem::create_directory(scene.dir.File(dir));
  const auto files = FilesUnder(scene.dir.Path());
  const RunResult result =
      scene.Run(Program::kattis, {"in.txt", "ans.txt", dir}, scene.OutputFile());
  EXPECT_EQ(result.exitCode, 1);
  // The 7 is the status word and its blank in CP866, one byte a character; the message after it is
  // cut to 255 bytes. Its fixed text takes 47 of them, which leaves 208 of the 240 letters.
  EXPECT_EQ(result.stdErr,
            Glyphs(Cp866Bytes("ОШИБКА " + noResultFile + dir).substr(0, 255 + 7)) + "\n");
  EXPECT_EQ(FilesUnder(scene.dir.Path()), files);

  // The limit is on the joined name: a folder of 238 bytes and the slash
  // judges end it with is taken.
  const std::string longest(238, 'd');
  // 238 and 17 make exactly 255. The slash in the argument must not be counted twice, or this
  // folder would be refused.
  std::filesystem::create_directory(scene.dir.File(longest));
  const RunResult taken =
      scene.Run(Program::kattis, {"in.txt", "ans.txt", longest + "/"}, scene.OutputFile());
  // 42 is the code by which a Kattis validator accepts; 43 means a wrong answer.
  EXPECT_EQ(taken.exitCode, 42);
  std::string message;
  ASSERT_TRUE(scene.dir.Read(longest + "/judgemessage.txt", message));
  EXPECT_EQ(message, "ok\n");
}

TEST(KattisStandardInput, MissingStreamIsAReadFailureNotAnotherFile) {
  // Without a standard input the test input would be the first file opened
  // in its place.
  const Scene scene;
  // No input is passed, so descriptor 0 is closed. POSIX gives a newly opened file the lowest free
  // number, which is how in.txt could become standard input and be read as the contestant's
  // output.
  const RunResult result = scene.Run(Program::kattis, {"in.txt", "ans.txt", "feedback"});
  EXPECT_EQ(result.exitCode, 1);
  // The failure was written to the feedback folder, so it isn't repeated on standard error.
  EXPECT_EQ(result.stdErr, "");
  std::string message;
  ASSERT_TRUE(scene.dir.Read("feedback/judgemessage.txt", message));
  EXPECT_EQ(message, "ОШИБКА Ошибка чтения файла\n");
}

TEST(KattisStandardInput, ExtraArgumentsOfTheJudgeAreIgnored) {
  const Scene scene;
  // The last argument has 300 bytes, more than a joined file name may have: the limit applies to
  // names the program opens, not to arguments it skips.
  const RunResult result =
      scene.Run(Program::kattis,
                {"in.txt", "ans.txt", "feedback", "case_sensitive", "space_change_sensitive",
                 "float_tolerance", "1e-6", std::string(300, 'x')},
                scene.OutputFile());
  EXPECT_EQ(result.exitCode, 42);
  EXPECT_EQ(result.stdErr, "");
  std::string message;
  ASSERT_TRUE(scene.dir.Read("feedback/judgemessage.txt", message));
  EXPECT_EQ(message, "ok\n");
}

TEST(KattisStandardInput, EnglishWhenTheJudgeAsksForIt) {
  // problem.yaml: validator_flags: english
  const Scene scene(VerdictCase{"", "5\n1 3\n2 3\n4 5\n", "NO\n2\n1 2\n", 1, "", ""});
  const RunResult result =
      scene.Run(Program::kattis, {"in.txt", "ans.txt", "feedback", "english"}, scene.OutputFile());
  EXPECT_EQ(result.exitCode, 43);
  EXPECT_EQ(result.stdErr, "");
  std::string message;
  ASSERT_TRUE(scene.dir.Read("feedback/judgemessage.txt", message));
  // Both the status and the comment change language; only the short WA stays as it was.
  EXPECT_EQ(message, "WA Wrong answer The count is 2, not 3\n");

  // The switch has to take effect before the feedback file is opened, because this failure is
  // reported in English as well, with FAIL as its status word.
  const RunResult failure =
      scene.Run(Program::kattis, {"in.txt", "ans.txt", "missing", "english"}, scene.OutputFile());
  EXPECT_EQ(failure.exitCode, 1);
  EXPECT_EQ(failure.stdErr, "FAIL Cannot create the check result file missing/judgemessage.txt\n");
}

TEST(Pc2ResultFile, ThatCannotBeWrittenIsAFailureOnStandardError) {
  // A name that is not UTF-8 could not be given back in security: it is
  // refused before anything opens.
  for (const std::string name : {"/dev/full", "missing-dir/res.txt", ".", "res\xFF.txt"}) {
    SCOPED_TRACE(name);
    const Scene scene(wrong);
    const auto files = FilesUnder(scene.dir.Path());
    const RunResult result = scene.Run(Program::pc2, {"in.txt", "out.txt", "ans.txt", name});
    EXPECT_EQ(result.exitCode, 1);
    // The expected name passes through Glyphs, so the message shows a glyph in place of the byte
    // that isn't UTF-8.
    EXPECT_EQ(result.stdErr, "ОШИБКА " + noResultFile + Glyphs(name) + "\n");
    EXPECT_EQ(result.stdOut, "");
    EXPECT_EQ(FilesUnder(scene.dir.Path()), files);
  }
}

TEST(Pc2ResultFile, EnglishWhenTheFlagsAskForIt) {
  // PC^2's command line: {:validator} {:infile} {:outfile} {:ansfile}
  // {:resfile} english
  const Scene scene(VerdictCase{"", "5\n1 3\n2 3\n4 5\n", "NO\n2\n1 2\n", 1, "", ""});
  const RunResult result =
      scene.Run(Program::pc2, {"in.txt", "out.txt", "ans.txt", "res.xml", "english"});
  // The verdict is a wrong answer, yet the code is 0: for PC^2 the judgement is in the file, and
  // the code tells only whether it was written.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stdErr, "");
  std::string file;
  ASSERT_TRUE(scene.dir.Read("res.xml", file));
  // The security attribute repeats the result file's name as it was given on the command line.
  EXPECT_EQ(file,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"No - Wrong Answer\" "
            "security=\"res.xml\">WA Wrong answer The count is 2, not 3</result>\n");

  // A failure that is written is exit code 0 too; one that is not, 1.
  const RunResult broken =
      scene.Run(Program::pc2, {"missing.txt", "out.txt", "ans.txt", "res.xml", "x", "english"});
  // The switch is found here behind another argument, so its place after the result file doesn't
  // matter. The same res.xml is used again, so the text read next also shows that the first
  // judgement was replaced.
  EXPECT_EQ(broken.exitCode, 0);
  ASSERT_TRUE(scene.dir.Read("res.xml", file));
  EXPECT_EQ(file,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"No - Other - Contact "
            "Staff\" security=\"res.xml\">FAIL Unexpected end of file, an integer expected "
            "(missing.txt)</result>\n");
  // With no file to hold the judgement, the text goes to standard error and the code becomes 1.
  const RunResult unwritten =
      scene.Run(Program::pc2, {"in.txt", "out.txt", "ans.txt", "missing/res.xml", "english"});
  EXPECT_EQ(unwritten.exitCode, 1);
  EXPECT_EQ(unwritten.stdErr, "FAIL Cannot create the check result file missing/res.xml\n");
}

TEST(ConventionCommandLine, NameWithABlankIsRefusedByEveryProgram) {
  // Cut apart, "my out.txt" would move every later name one place on.
  struct Case {
    Program program;
    std::vector<std::string> args;
    int exitCode;
  };
  // The cms line is the telling one: it has two arguments, but cut at the blank it would have the
  // three names that program takes and would pass as a correct call.
  const Case cases[] = {
      {Program::testlib, {"in.txt", "my out.txt", "ans.txt"}, 3},
      {Program::ejudge, {"in.txt", "out.txt", "my ans.txt", "report.txt"}, 6},
      {Program::kattis, {"in.txt", "ans.txt", "feed back"}, 1},
      {Program::cms, {"in.txt", "ans.txt out.txt"}, 1},
      {Program::pc2, {"in.txt", "out.txt", "ans.txt", "my res.txt"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PathOf(c.program));
    const Scene scene;
    const auto files = FilesUnder(scene.dir.Path());
    const RunResult result = scene.Run(c.program, c.args, scene.OutputFile());
    EXPECT_EQ(result.exitCode, c.exitCode);
    // Only the fixed start of the message is looked for; the test of wrong counts compares the
    // whole line.
    EXPECT_NE(result.stdErr.find(usageHeader), std::string::npos) << result.stdErr;
    EXPECT_EQ(FilesUnder(scene.dir.Path()), files);
  }
}

TEST(ConventionExamples, EachGivesItsDocumentedVerdictInEveryConvention) {
  // The examples through each program: exit code and status line, from the
  // console text the example documents.
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    if (!entry.is_directory()) continue;
    SCOPED_TRACE(entry.path().string());
    std::string console;
    {
      std::ifstream in(entry.path() / "expected-console.txt", std::ios::binary);
      console.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // "status comment \r\n", or "status  \r\n" without a comment.
    const std::string line = console.substr(0, console.size() - 3);
    const std::string statusLine = line.ends_with(" ") ? line.substr(0, line.size() - 1) : line;
    // The verdict is read from the first letters of the documented line. Whatever begins in
    // another way, such as a failure's status word, counts as 5.
    const int verdict = line.starts_with("ok")   ? 0
                        : line.starts_with("WA") ? 1
                        : line.starts_with("PE") ? 2
                                                 : 5;
    // The programs run inside the example's own folder, so what they write goes to a temporary one
    // and leaves the example unchanged.
    TempDir feedback;
    const std::string dir = entry.path().string();
    const RunResult kattis =
        RunConvention(Program::kattis, {"input.txt", "answer.txt", feedback.Path()}, dir,
                      {StandardInput::Kind::file, dir + "/output.txt", ""});
    EXPECT_EQ(kattis.exitCode, ExitCode(Program::kattis, verdict));
    std::string message;
    ASSERT_TRUE(feedback.Read("judgemessage.txt", message));
    EXPECT_EQ(message, statusLine + "\n");
    const RunResult cms =
        RunConvention(Program::cms, {"input.txt", "answer.txt", "output.txt"}, dir);
    EXPECT_EQ(cms.exitCode, ExitCode(Program::cms, verdict));
    // For an accepted example the line isn't asked for on standard error; for the other verdicts
    // it must be the last thing there.
    EXPECT_TRUE(cms.stdErr.ends_with(statusLine + "\n") || verdict == 0);
    for (const Program program : {Program::testlib, Program::ejudge}) {
      const RunResult testlib =
          RunConvention(program, {"input.txt", "output.txt", "answer.txt"}, dir);
      EXPECT_EQ(testlib.exitCode, ExitCode(program, verdict));
    }
    // A full path, because the program runs in another folder. The same path is expected back in
    // the security attribute, with XML escapes.
    const std::string result = feedback.File("result.xml");
    const RunResult pc2 =
        RunConvention(Program::pc2, {"input.txt", "output.txt", "answer.txt", result}, dir);
    // The code is the same for every verdict, so the judgement is checked through the outcome
    // attribute of the file.
    EXPECT_EQ(pc2.exitCode, 0);
    std::string file;
    ASSERT_TRUE(feedback.Read("result.xml", file));
    EXPECT_EQ(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"" +
                        convention_model::Pc2Outcome(verdict) + "\" security=\"" +
                        XmlEscaped(result) + "\">" + XmlEscaped(statusLine) + "</result>\n");
  }
}

}  // namespace
