// checker.exe, the Windows build, run under Wine in a temporary directory
// without a console, on the same cases as the POSIX program.
//
// The paths of wine, wineserver, checker.exe and the Wine prefix are fixed
// when the build is configured; CHECKER_E2E_WINDOWS_PROGRAM and
// CHECKER_E2E_EXAMPLES in the environment name another checker.exe (its
// companions beside it) and other examples. When wine, its preloader or
// checker.exe is missing the tests are skipped, unless CHECKER_WINE_REQUIRED
// is set in the environment: then that is a failure. Wine is set up as
// tests/e2e/wine_session.h says.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "generated/checker_programs.h"
#include "tests/e2e/convention_cases.h"
#include "tests/e2e/process_runner.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/e2e/wine_session.h"

namespace {

namespace fs = std::filesystem;

const std::string wine = CHECKER_WINE;
const std::string wineServer = CHECKER_WINESERVER;
// The program may be another build's, for example the release bundle's or
// one compiled from its single-file source.
const std::string program = ProgramUnderTest(
    "checker.exe", ProgramPath("CHECKER_E2E_WINDOWS_PROGRAM", CHECKER_WINDOWS_PROGRAM));
const std::string prefix = CHECKER_WINE_PREFIX;

std::string UsageText(const std::string& name) {
  return "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n" + name +
         " <input file> <output file> <answer file> [<result file>] \r\n";
}

// The Windows form of a path on this machine: Wine's drive Z: is the root.
std::string WindowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + path;
}

// The session serves every run: see WineSession. Its TMPDIR holds the
// temporary directories of the tests too, and goes at their end with the
// server's socket directory; the prefix stays in the build.
WineSession session;

// Empty when the tests can run; else the reason they cannot.
const std::string& Unavailable() {
  static const std::string reason = []() -> std::string {
    const std::string missing = WineMissing({wine, wineServer});
    if (!missing.empty()) return missing + "; see docs/windows.md";
    if (!fs::is_regular_file(program)) {
      return "no checker.exe at " + program +
             " (build the target checker_exe, or configure with -DCHECKER_WINDOWS_PROGRAM=<path>); "
             "see docs/windows.md";
    }
    return session.Start({wine, wineServer}, prefix, {program});
  }();
  return reason;
}

class WineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (Unavailable().empty()) return;
    if (std::getenv("CHECKER_WINE_REQUIRED") != nullptr) {
      GTEST_FAIL() << "Wine tests cannot run: " << Unavailable();
    }
    GTEST_SKIP() << "wine_e2e_tests skipped: " << Unavailable();
  }
  void TearDown() override { session.Stop(); }
};

const auto* const wineEnvironment = ::testing::AddGlobalTestEnvironment(new WineEnvironment);

// checker.exe started the way wine starts it from here: its command line is
// the program's path between quotation marks, then the arguments, each with
// a blank in it between quotation marks.
RunResult RunChecker(const std::vector<std::string>& args, const std::string& directory) {
  std::vector<std::string> argv{wine, program};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, directory, ConsoleKind::none);
}

class CaseRun : public CaseFiles {
 public:
  using CaseFiles::CaseFiles;
  RunResult Run(const std::vector<std::string>& args) { return RunChecker(args, dir.Path()); }
};

const VerdictCase accepted{"accepted", "3\n1 2\n2 3\n", "NO\n2\n1 3\n", 0, "ok", ""};

class WineVerdictCase : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(WineVerdictCase, ConsoleMode) { ExpectConsoleMode(GetParam(), RunChecker); }

TEST_P(WineVerdictCase, ResultFileMode) { ExpectResultFileMode(GetParam(), RunChecker); }

std::string CaseName(const ::testing::TestParamInfo<VerdictCase>& run) { return run.param.name; }

INSTANTIATE_TEST_SUITE_P(Wine, WineVerdictCase, ::testing::ValuesIn(VerdictCases()), CaseName);

TEST(WineCommandLine, WrongArgumentCountShowsUsageWithTheExeName) {
  // GetModuleFileNameA gives Z:\...\checker.exe; the name after the last
  // backslash is shown.
  const std::string name = fs::path(program).filename().string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"in.txt", "out.txt"},
        {"in.txt", "out.txt", "ans.txt", "result.txt", "extra"}}) {
    SCOPED_TRACE(args.size());
    CaseRun run(accepted);
    const RunResult result = run.Run(args);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr, UsageText(name));
    EXPECT_EQ(result.stdOut, "");
    std::string ignored;
    EXPECT_FALSE(run.dir.Read("result.txt", ignored));
  }
}

TEST(WineCommandLine, NamesWrittenBetweenQuotationMarksAreRefused) {
  // Wine writes a name holding a blank between quotation marks, and one
  // holding a quotation mark with it escaped. No Windows file name holds a
  // quotation mark, so the checker refuses the call as a wrong count, before
  // a later name could take the result file's place.
  const std::string usage = UsageText(fs::path(program).filename().string());
  for (const char byte : {' ', '\t', '"'}) {
    ExpectNamesHoldingByte(byte, true, usage, RunChecker);
  }
  // An empty argument reaches the program as "" and is refused the same way.
  CaseRun run(accepted);
  const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt", ""});
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_EQ(result.stdErr, usage);
}

TEST(WineCommandLine, ProgramNameIsRemovedWholeHoweverItIsWritten) {
  // Between quotation marks, with blanks in the path; and bare, as cmd
  // passes a path that it was given without them.
  struct Launch {
    std::string name;
    std::vector<std::string> argv;  // after wine; the directory's files follow
  };
  CaseRun run(accepted);
  const fs::path spaced = fs::path(run.dir.Path()) / "dir with  blanks";
  fs::create_directory(spaced);
  fs::copy_file(program, spaced / "checker.exe");
  const std::string exe = WindowsPath(run.dir.Path()) + "\\checker.exe";
  fs::copy_file(program, run.dir.File("checker.exe"));
  const Launch launches[] = {
      {"quoted path with blanks", {(spaced / "checker.exe").string()}},
      {"bare path through cmd", {"cmd", "/c", exe}},
  };
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.name);
    std::vector<std::string> argv{wine};
    argv.insert(argv.end(), launch.argv.begin(), launch.argv.end());
    argv.insert(argv.end(), {"in.txt", "out.txt", "ans.txt", "result.txt"});
    const RunResult result = RunProgram(argv, run.dir.Path(), ConsoleKind::none);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdErr, "");
    std::string written;
    ASSERT_TRUE(run.dir.Read("result.txt", written));
    EXPECT_EQ(written, ResultFileBytes(accepted));
    fs::remove(run.dir.File("result.txt"));

    // Two arguments: the usage shows the name after the last backslash.
    argv.resize(argv.size() - 2);
    const RunResult usage = RunProgram(argv, run.dir.Path(), ConsoleKind::none);
    EXPECT_EQ(usage.exitCode, 5);
    EXPECT_EQ(usage.stdErr, UsageText("checker.exe"));
  }
}

TEST(WineFiles, ResultFileThatCannotBeWritten) {
  // A missing directory and a directory fail to be created; Wine's
  // Z:\dev\full is created but every write to it fails.
  for (const std::string name : {"missing-dir\\result.txt", ".", "Z:\\dev\\full"}) {
    SCOPED_TRACE(name);
    CaseRun run(accepted);
    const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt", name});
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr,
              "ОШИБКА Невозможно создать файл с результатом проверки " + name + " \r\n");
    EXPECT_FALSE(fs::exists(run.dir.File("missing-dir")));
  }
}

TEST(WineFiles, DevicesHaveNoSizeAndAreReadAsEmpty) {
  // NUL opens for reading and has no length to ask for: an empty file.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string console;
  };
  const Case cases[] = {
      {{"NUL", "out.txt", "ans.txt"},
       5,
       "ОШИБКА Неожиданный конец файла, ожидалось целое число (NUL) \r\n"},
      {{"in.txt", "NUL", "ans.txt"}, 1, "WA Неверный ответ \"\" вместо \"NO\" \r\n"},
      {{"in.txt", "out.txt", "NUL"}, 0, "ok  \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    CaseRun run(accepted);
    const RunResult result = run.Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.stdErr, c.console);
  }
}

// Wine, started as the user nobody with a prefix and a server directory of
// its own inside a temporary directory, so that nothing is left behind.
class WineAsNobody {
 public:
  explicit WineAsNobody(const RunAs& who) : user(who) {
    EXPECT_EQ(chmod(home.Path().c_str(), 0755), 0);
    for (const char* dir : {"prefix", "tmp"}) {
      fs::create_directory(home.File(dir));
      EXPECT_EQ(
          chown(home.File(dir).c_str(), static_cast<uid_t>(user.uid), static_cast<gid_t>(user.gid)),
          0);
    }
    // A copy that nobody may run, whatever the modes of the build's directories.
    fs::copy_file(program, home.File("checker.exe"));
    EXPECT_EQ(chmod(home.File("checker.exe").c_str(), 0755), 0);
    // Its prefix is made under a server of its own that then serves the runs.
    const std::string failed = server.Start(Command({wineServer}), home.File("tmp"), user);
    EXPECT_EQ(failed, "");
    RunQuietly(Command({wine, "wineboot", "--init"}), user);
  }
  ~WineAsNobody() { server.Stop(); }
  WineAsNobody(const WineAsNobody&) = delete;
  WineAsNobody& operator=(const WineAsNobody&) = delete;

  RunResult Run(const std::vector<std::string>& args, const std::string& directory) const {
    std::vector<std::string> argv{wine, home.File("checker.exe")};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(Command(argv), directory, ConsoleKind::none, user);
  }

 private:
  std::vector<std::string> Command(const std::vector<std::string>& argv) const {
    std::vector<std::string> command{"/usr/bin/env", "-i", "PATH=/usr/bin:/bin"};
    for (const std::string& variable : WineVariables(home.File("prefix"), home.File("tmp"))) {
      command.push_back(variable);
    }
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
  }

  RunAs user;
  TempDir home;
  PersistentServer server;
};

TEST(WineFiles, ReadOnlyFilesAreJudgedForAUserWhoMayNotWriteThem) {
  if (geteuid() != 0) GTEST_SKIP() << "running as another user needs root";
  const passwd* entry = getpwnam("nobody");
  if (entry == nullptr) GTEST_SKIP() << "there is no user nobody";
  const WineAsNobody nobody(
      RunAs{static_cast<int>(entry->pw_uid), static_cast<int>(entry->pw_gid)});

  struct Case {
    const char* name;
    mode_t input, output, answer;  // the files stay root's
    std::optional<mode_t> result;  // an existing result file and its mode
    int exitCode;
    std::string console;
  };
  const std::string cannotCreate =
      "ОШИБКА Невозможно создать файл с результатом проверки result.txt \r\n";
  const Case cases[] = {
      {"input_read_only", 0444, 0666, 0666, std::nullopt, 0, "ok  \r\n"},
      {"output_read_only", 0666, 0444, 0666, std::nullopt, 0, "ok  \r\n"},
      {"answer_read_only", 0666, 0666, 0444, std::nullopt, 0, "ok  \r\n"},
      {"another_users_files", 0644, 0644, 0644, std::nullopt, 0, "ok  \r\n"},
      {"read_only_files_and_a_result_file", 0444, 0444, 0444, 0666, 0, ""},
      {"result_file_read_only", 0644, 0644, 0644, 0444, 5, cannotCreate},
      {"result_file_of_another_user", 0644, 0644, 0644, 0644, 5, cannotCreate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseRun run(accepted);
    // The user may enter the directory and make files in it.
    ASSERT_EQ(chmod(run.dir.Path().c_str(), 0777), 0);
    std::vector<std::string> args{"in.txt", "out.txt", "ans.txt"};
    const std::string earlier = "from an earlier run\r\n";
    if (c.result) {
      run.dir.Write("result.txt", earlier);
      ASSERT_EQ(chmod(run.dir.File("result.txt").c_str(), *c.result), 0);
      args.push_back("result.txt");
    }
    ASSERT_EQ(chmod(run.dir.File("in.txt").c_str(), c.input), 0);
    ASSERT_EQ(chmod(run.dir.File("out.txt").c_str(), c.output), 0);
    ASSERT_EQ(chmod(run.dir.File("ans.txt").c_str(), c.answer), 0);
    const RunResult result = nobody.Run(args, run.dir.Path());
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.stdErr, c.console);
    std::string written;
    EXPECT_EQ(run.dir.Read("result.txt", written), c.result.has_value());
    if (c.result) {
      EXPECT_EQ(written, c.exitCode == 0 ? ResultFileBytes(accepted) : earlier);
    }
    EXPECT_TRUE(run.dir.Read("ans.txt", written));
    EXPECT_EQ(written, "");
  }
}

TEST(WineFiles, DirectoryGivenAsTheOutputIsAMissingFile) {
  ExpectFolderAsOutputIsAMissingFile(RunChecker);
}

TEST(WineFiles, NamesMayBeWindowsPaths) {
  CaseRun run(accepted);
  const std::string dir = WindowsPath(run.dir.Path());
  const RunResult result =
      run.Run({dir + "\\in.txt", dir + "\\out.txt", dir + "\\ans.txt", dir + "\\result.txt"});
  EXPECT_EQ(result.exitCode, 0);
  std::string written;
  ASSERT_TRUE(run.dir.Read("result.txt", written));
  EXPECT_EQ(written, ResultFileBytes(accepted));
}

// Wine draws a console on the terminal that is the program's standard
// output, so here all three standard streams are the terminal: what reaches
// it through the console comes in Wine's colour sequences, what a wrong
// path would write to standard error comes bare.
std::string RunOnTerminal(const std::vector<std::string>& args, const std::string& directory,
                          int& exitCode) {
  std::vector<std::string> argv{wine, program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (const std::string& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
  pointers.push_back(nullptr);
  termios raw{};
  cfmakeraw(&raw);
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, &raw, nullptr);
  if (pid < 0) return "forkpty failed";
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  std::string shown;
  pollfd watch{master, POLLIN, 0};
  while (poll(&watch, 1, 20000) > 0) {
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the last holder of the terminal is gone
    shown.append(buffer, static_cast<std::size_t>(n));
  }
  close(master);
  int status = 0;
  waitpid(pid, &status, 0);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return shown;
}

TEST(WineConsole, TextGoesToTheConsoleInColour) {
  struct Case {
    VerdictCase run;
    std::string status;  // in light red, as Wine draws it
  };
  const Case cases[] = {
      {{"wrong", "3\n1 2\n2 3\n", "YES\n", 1, "", "\"YES\" вместо \"NO\""},
       "\x1b[91mWA Неверный ответ"},
      {{"failure", "3\n1 x\n", "NO\n", 5, "", "Вместо \"x\" ожидалось целое число (in.txt)"},
       "\x1b[91mОШИБКА"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run.name);
    CaseRun run(c.run);
    int exitCode = -1;
    const std::string shown =
        RunOnTerminal({"in.txt", "out.txt", "ans.txt"}, run.dir.Path(), exitCode);
    EXPECT_EQ(exitCode, c.run.verdict);
    EXPECT_NE(shown.find(c.status), std::string::npos) << shown;
    EXPECT_NE(shown.find(c.run.comment), std::string::npos) << shown;
  }
}

TEST(WineExamples, EachGivesItsDocumentedVerdict) {
  ExpectExamples(ExamplesDir(EXAMPLES_DIR), RunChecker);
}

// checker-explain.exe explains a test as the Linux build does, byte for
// byte, and draws the guide's picture of it. Both programs and the picture
// may be another build's (the release bundle's).
TEST(WineExplain, ExplainsAsTheLinuxBuildWithTheGuidesPicture) {
  const std::string windowsExplain =
      (fs::path(program).parent_path() / "checker-explain.exe").string();
  if (!fs::is_regular_file(windowsExplain)) {
    GTEST_SKIP() << "no checker-explain.exe beside " << program;
  }
  const std::string linuxExplain = ProgramPath("CHECKER_E2E_EXPLAIN_PROGRAM",
                                               std::string(checkerProgramDir) + "/checker-explain");
  std::string picture;
  {
    std::ifstream in(ProgramPath("CHECKER_E2E_SEEING_WHY", SEEING_WHY_SVG), std::ios::binary);
    picture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_FALSE(picture.empty());
  const TempDir dir;
  for (const char* name : {"input.txt", "output.txt", "answer.txt"}) {
    fs::copy_file(fs::path(ExamplesDir(EXAMPLES_DIR)) / "wrong-both-sides" / name, dir.File(name));
  }
  const std::vector<std::string> args{"input.txt", "output.txt", "answer.txt",
                                      "--lang",    "en",         "--svg"};
  std::vector<std::string> onLinux{linuxExplain};
  onLinux.insert(onLinux.end(), args.begin(), args.end());
  onLinux.push_back("linux.svg");
  std::vector<std::string> onWindows{wine, windowsExplain};
  onWindows.insert(onWindows.end(), args.begin(), args.end());
  onWindows.push_back("windows.svg");
  const RunResult fromLinux = RunProgram(onLinux, dir.Path(), ConsoleKind::none);
  const RunResult fromWindows = RunProgram(onWindows, dir.Path(), ConsoleKind::none);
  EXPECT_EQ(fromLinux.exitCode, 1);
  EXPECT_EQ(fromWindows.exitCode, 1);
  EXPECT_EQ(fromWindows.stdOut, fromLinux.stdOut);
  EXPECT_EQ(fromWindows.stdErr, fromLinux.stdErr);
  std::string drawn;
  EXPECT_TRUE(dir.Read("linux.svg", drawn));
  EXPECT_EQ(drawn, picture) << "checker-explain draws otherwise than the guide shows";
  EXPECT_TRUE(dir.Read("windows.svg", drawn));
  EXPECT_EQ(drawn, picture) << "checker-explain.exe draws otherwise than the guide shows";
}

// checker-explain.exe against the Linux build on the explanation's cases, in
// both languages: a tie, the whole list with the judge's stop, a missing
// output, a first line past 255 bytes, a folder with two outputs of a test
// and two files of one test, with its page byte for byte, and no test found.
// Links are left out: Wine shows a link as its target.
TEST(WineExplain, ExplainsEveryCaseAsTheLinuxBuild) {
  const std::string windowsExplain =
      (fs::path(program).parent_path() / "checker-explain.exe").string();
  if (!fs::is_regular_file(windowsExplain)) {
    GTEST_SKIP() << "no checker-explain.exe beside " << program;
  }
  const std::string linuxExplain = ProgramPath("CHECKER_E2E_EXPLAIN_PROGRAM",
                                               std::string(checkerProgramDir) + "/checker-explain");
  const TempDir dir;
  dir.Write("tie.in", "6\n1 2\n3 4\n3 5\n");
  dir.Write("tie.out", "NO\n3\n2 4 6\n");
  dir.Write("parts.in", "5\n1 3\n2 3\n4 5\n");
  dir.Write("repeat.out", "NO\n3\n1 1 x\n");
  dir.Write("long.out", std::string(300, 'N') + "\n");
  fs::create_directories(dir.File("tests"));
  fs::create_directories(dir.File("out"));
  fs::create_directories(dir.File("empty"));
  dir.Write("tests/08", "5\n1 3\n2 3\n4 5\n");
  dir.Write("tests/08.in", "3\n1 2\n2 3\n3 1\n");
  dir.Write("tests/09", "2\n1 2\n");
  dir.Write("out/08", "NO\n3\n1 2 4\n");
  dir.Write("out/09", "NO\n1\n1 1\n");
  dir.Write("out/09.out", "NO\n1\n2\n");
  const std::vector<std::vector<std::string>> calls = {
      {"tie.in", "tie.out"},
      {"parts.in", "repeat.out"},
      {"parts.in", "nothere.txt"},
      {"parts.in", "long.out"},
      {"--tests", "tests", "--outputs", "out", "--html", "PAGE"},
      {"--tests", "empty", "--outputs", "out"},
  };
  for (const auto& call : calls) {
    for (const char* language : {"en", "ru"}) {
      SCOPED_TRACE(call[0] + " " + call[1] + " " + language);
      RunResult results[2];
      std::string pages[2];
      for (int windows = 0; windows < 2; ++windows) {
        std::vector<std::string> argv;
        if (windows == 1) argv.push_back(wine);
        argv.push_back(windows == 1 ? windowsExplain : linuxExplain);
        for (const std::string& a : call) argv.push_back(a == "PAGE" ? "page.html" : a);
        argv.insert(argv.end(), {"--lang", language});
        results[windows] = RunProgram(argv, dir.Path(), ConsoleKind::none);
        dir.Read("page.html", pages[windows]);
        fs::remove(dir.File("page.html"));
      }
      EXPECT_EQ(results[1].exitCode, results[0].exitCode);
      EXPECT_EQ(results[1].stdOut, results[0].stdOut);
      EXPECT_EQ(results[1].stdErr.empty(), results[0].stdErr.empty()) << results[1].stdErr;
      EXPECT_EQ(pages[1], pages[0]);
    }
  }
}

// The programs with a Windows build, beside checker.exe.
std::string WindowsProgram(Program p) {
  return (fs::path(program).parent_path() / (convention_model::ProgramName(p) + ".exe")).string();
}

RunResult RunConvention(Program p, const std::vector<std::string>& args,
                        const std::string& directory, const StandardInput& input) {
  std::vector<std::string> argv{wine, WindowsProgram(p)};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, directory, ConsoleKind::none, {}, input);
}

// The rows of the programs that have a Windows build.
std::vector<ConventionRow> WindowsRows() {
  std::vector<ConventionRow> rows;
  for (const ConventionRow& row : ConventionRows()) {
    if (convention_model::HasWindowsBuild(row.program)) rows.push_back(row);
  }
  return rows;
}

using CaseOfRow = std::tuple<ConventionRow, VerdictCase>;

class WineConventionCase : public ::testing::TestWithParam<CaseOfRow> {};

TEST_P(WineConventionCase, ReportsAsItsSystemExpects) {
  ExpectConventionCase(std::get<0>(GetParam()), std::get<1>(GetParam()), RunConvention);
}

std::string RowCaseName(const ::testing::TestParamInfo<CaseOfRow>& run) {
  return std::get<0>(run.param).name + "_" + std::get<1>(run.param).name;
}

INSTANTIATE_TEST_SUITE_P(Wine, WineConventionCase,
                         ::testing::Combine(::testing::ValuesIn(WindowsRows()),
                                            ::testing::ValuesIn(VerdictCases())),
                         RowCaseName);

TEST(WineConventions, WrongCountShowsTheUsageLineWithTheExeName) {
  struct Case {
    Program program;
    std::vector<std::vector<std::string>> commandLines;
    std::string status;
    std::string arguments;
  };
  const Case cases[] = {
      {Program::testlib,
       {{}, {"in.txt", "out.txt"}, {"in.txt", "out.txt", "ans.txt", "report.txt", "-xml"}},
       "FAIL",
       " <input file> <output file> <answer file> [<report file> [-appes]]"},
      {Program::ejudge,
       {{}, {"in.txt", "out.txt"}, {"in.txt", "out.txt", "ans.txt", "report.txt", "-xml"}},
       "FAIL",
       " <input file> <output file> <answer file> [<report file> [-appes]]"},
      {Program::pc2,
       {{}, {"in.txt", "out.txt", "ans.txt"}},
       "ОШИБКА",
       " <input file> <output file> <answer file> <result file> [<argument>...]"},
  };
  for (const Case& c : cases) {
    const std::string name = fs::path(WindowsProgram(c.program)).filename().string();
    for (const std::vector<std::string>& args : c.commandLines) {
      SCOPED_TRACE(name + " with " + std::to_string(args.size()) + " arguments");
      CaseRun run(accepted);
      const auto files = FilesUnder(run.dir.Path());
      const RunResult result = RunConvention(c.program, args, run.dir.Path(), {});
      EXPECT_EQ(result.exitCode, convention_model::UnwrittenFailure(c.program, "").exitCode);
      EXPECT_EQ(result.stdErr, c.status +
                                   " Тестирующая программа должна вызываться со следующими "
                                   "параметрами: " +
                                   name + c.arguments + "\n");
      EXPECT_EQ(result.stdOut, "");
      EXPECT_EQ(FilesUnder(run.dir.Path()), files);
    }
  }
}

TEST(WineConventions, ReportFileThatCannotBeWritten) {
  const VerdictCase wrong{"wrong", "3\n1 2\n2 3\n", "YES\n", 1, "", ""};
  for (const Program p : {Program::testlib, Program::ejudge, Program::pc2}) {
    for (const std::string name : {"missing-dir\\report.txt", ".", "Z:\\dev\\full"}) {
      SCOPED_TRACE(WindowsProgram(p) + " " + name);
      CaseRun run(wrong);
      const std::vector<std::string> args{"in.txt", "out.txt", "ans.txt", name,
                                          p == Program::pc2 ? "case_sensitive" : "-appes"};
      const RunResult result = RunConvention(p, args, run.dir.Path(), {});
      const convention_model::Outcome failure = convention_model::UnwrittenFailure(
          p, "Невозможно создать файл с результатом проверки " + name);
      EXPECT_EQ(result.exitCode, failure.exitCode);
      EXPECT_EQ(result.stdErr, failure.standardError);
      EXPECT_FALSE(fs::exists(run.dir.File("missing-dir")));
    }
  }
}

TEST(WineFiles, ResultFileThatIsAFileBeingReadIsRefused) {
  // By its name, in other letter case (one file to Windows), and through a
  // hard link: the same file ID. checker.exe, then each convention's program.
  const VerdictCase wrong{"wrong", "3\n1 2\n2 3\n", "YES\n", 1, "", ""};
  const std::optional<Program> callers[] = {std::nullopt, Program::testlib, Program::ejudge,
                                            Program::pc2};
  for (const std::string role : {"in.txt", "out.txt", "ans.txt"}) {
    for (const std::string how : {"name", "case", "hard link"}) {
      std::string upper = role;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string name = how == "name" ? role : how == "case" ? upper : "link.txt";
      for (const std::optional<Program>& caller : callers) {
        SCOPED_TRACE(role + " by its " + how + (caller ? " " + WindowsProgram(*caller) : ""));
        CaseRun run(wrong);
        if (how == "hard link") fs::create_hard_link(run.dir.File(role), run.dir.File(name));
        const auto before = Snapshot(run.dir.Path());
        const std::vector<std::string> args{"in.txt", "out.txt", "ans.txt", name};
        const RunResult result =
            caller ? RunConvention(*caller, args, run.dir.Path(), {}) : run.Run(args);
        const std::string comment = "Невозможно создать файл с результатом проверки " + name;
        EXPECT_EQ(result.exitCode,
                  caller ? convention_model::UnwrittenFailure(*caller, comment).exitCode : 5);
        EXPECT_EQ(result.stdErr,
                  caller ? convention_model::UnwrittenFailure(*caller, comment).standardError
                         : "ОШИБКА " + comment + " \r\n");
        EXPECT_EQ(Snapshot(run.dir.Path()), before);
      }
    }
  }
}

// Each Windows program that writes a file, the testlib family with and
// without -appes.
struct WineWriter {
  std::optional<Program> program;  // none: checker.exe
  bool xml = false;
};
const WineWriter wineWriters[] = {{std::nullopt},           {Program::testlib},
                                  {Program::testlib, true}, {Program::ejudge},
                                  {Program::ejudge, true},  {Program::pc2}};

RunResult RunWriter(const WineWriter& writer, std::vector<std::string> args,
                    const std::string& directory) {
  if (writer.xml) args.push_back("-appes");
  if (!writer.program) return RunChecker(args, directory);
  return RunConvention(*writer.program, args, directory, {});
}

// The exit code of a run whose file is refused or unwritten.
int UnwrittenExit(const WineWriter& writer) {
  return writer.program ? convention_model::UnwrittenFailure(*writer.program, "").exitCode : 5;
}

// A refused or unwritten file: checker.exe shows the run's own failure or
// else the refusal; the others the run's own failure's line, then it.
std::string UnwrittenError(const WineWriter& writer, int verdict, const std::string& comment,
                           const std::string& name) {
  const std::string refusal = "Невозможно создать файл с результатом проверки " + name;
  if (!writer.program) return "ОШИБКА " + (verdict == 5 ? comment : refusal) + " \r\n";
  return convention_model::UnwrittenFile(*writer.program, verdict, comment, refusal).standardError;
}

TEST(WineFiles, ANamedFileIsRefusedWhetherItWasOpenedOrNot) {
  struct Case {
    std::string label;
    std::vector<std::string> args;
    std::string input;  // in.txt's text
    int verdict;
    std::string comment;
  };
  const Case cases[] = {
      {"a missing output, the answer by name",
       {"in.txt", "missing.txt", "ans.txt", "ans.txt"},
       "3\n1 2\n2 3\n",
       2,
       "Отсутствует файл missing.txt"},
      {"a missing output, the answer in other letter case",
       {"in.txt", "missing.txt", "ans.txt", "ANS.TXT"},
       "3\n1 2\n2 3\n",
       2,
       "Отсутствует файл missing.txt"},
      {"a malformed input, the output",
       {"in.txt", "out.txt", "ans.txt", "out.txt"},
       "x\n",
       5,
       "Вместо \"x\" ожидалось целое число (in.txt)"},
  };
  for (const WineWriter& writer : wineWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE((writer.program ? WindowsProgram(*writer.program) : program) +
                   (writer.xml ? " -appes: " : ": ") + c.label);
      CaseRun run(accepted);
      run.dir.Write("in.txt", c.input);
      const auto before = Snapshot(run.dir.Path());
      const RunResult result = RunWriter(writer, c.args, run.dir.Path());
      EXPECT_EQ(result.exitCode, UnwrittenExit(writer));
      EXPECT_EQ(result.stdErr, UnwrittenError(writer, c.verdict, c.comment, c.args[3]));
      EXPECT_EQ(Snapshot(run.dir.Path()), before);
    }
  }
}

TEST(WineFiles, ANewFileThatCannotBeWrittenIsRemoved) {
  // A file system with no room left: the new file is made, takes no byte,
  // and is deleted through its handle. (A file-size limit ends a Wine
  // process by its signal, so a full file system stands in for it.)
  if (geteuid() != 0) GTEST_SKIP() << "mounting a full file system needs root";
  TempDir dir;
  const std::string full = dir.File("full");
  fs::create_directory(full);
  if (RunProgram({"/usr/bin/mount", "-t", "tmpfs", "-o", "size=4k", "tmpfs", full}, dir.Path(),
                 ConsoleKind::none)
          .exitCode != 0) {
    GTEST_SKIP() << "no tmpfs could be mounted";
  }
  {
    std::ofstream filler(full + "/filler", std::ios::binary);
    filler << std::string(16384, 'f');
  }
  const VerdictCase wrong{"wrong", "3\n1 2\n2 3\n", "YES\n", 1, "", ""};
  for (const WineWriter& writer : wineWriters) {
    SCOPED_TRACE((writer.program ? WindowsProgram(*writer.program) : program) +
                 (writer.xml ? " -appes" : ""));
    CaseRun run(wrong);
    const std::string name = "Z:" + full + "/new.txt";
    const RunResult result =
        RunWriter(writer, {"in.txt", "out.txt", "ans.txt", name}, run.dir.Path());
    EXPECT_EQ(result.exitCode, UnwrittenExit(writer));
    EXPECT_EQ(result.stdErr, UnwrittenError(writer, 1, "", name));
    EXPECT_FALSE(fs::exists(full + "/new.txt"));
  }
  RunProgram({"/usr/bin/umount", full}, dir.Path(), ConsoleKind::none);
}

TEST(WineFiles, NulAsTheResultFileHasNothingToCut) {
  CaseRun run(accepted);
  const RunResult result = run.Run({"in.txt", "out.txt", "ans.txt", "NUL"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stdErr, "");
}

}  // namespace
