// Every program for a testing system, built, on the ways a jury file could be lost or a
// system fault blamed on the contestant: empty arguments that would move a
// name, a written file that is a file being read, opens that the system
// fails for want of descriptors, a file-size limit, a disk as the written
// file, written files that cannot be cut, leases on the files, and a
// standard input given in non-blocking mode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "generated/checker_programs.h"
#include "tests/e2e/convention_cases.h"
#include "tests/e2e/process_runner.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/support/convention_model.h"
#include "tests/support/cp866_text.h"

namespace {

namespace fs = std::filesystem;
using convention_model::ExpectedOutcome;
using convention_model::ReportForm;

const std::string programDir(checkerProgramDir);
const std::string prlimit = "/usr/bin/prlimit";

const std::string usageHeader =
    "Тестирующая программа должна вызываться со следующими параметрами:";
const std::string noResultFile = "Невозможно создать файл с результатом проверки ";
const std::string openError = "Ошибка открытия файла ";

const VerdictCase accepted{"accepted", "3\n1 2\n2 3\n", "NO\n2\n1 3\n", 0, "ok", ""};
// A comment to write: a report of an empty comment is written by writing
// nothing.
const VerdictCase wrong{"wrong", "3\n1 2\n2 3\n", "YES\n", 1, "", ""};

// One of the programs, and how its command line names the files: the
// input, the output, the answer and the file it writes (the result file,
// the report file, the feedback directory; empty: none).
struct Caller {
  std::string label;
  std::optional<Program> program;  // none: the checker itself
  bool xml = false;

  std::string Path() const {
    return programDir + "/" +
           (program ? convention_model::ProgramName(*program)
                    : std::string(CheckerProgramOf("classic")->name));
  }
  bool Writes() const { return program != Program::cms; }
  // The name of the file written, for a given written argument.
  std::string WrittenName(const std::string& written) const {
    return program == Program::kattis ? written + "/" + convention_model::kattisMessageFile
                                      : written;
  }
  std::vector<std::string> Args(const std::string& input, const std::string& output,
                                const std::string& answer, const std::string& written) const {
    if (program == Program::kattis) return {input, answer, written};
    if (program == Program::cms) return {input, answer, output};
    std::vector<std::string> args{input, output, answer};
    if (!written.empty()) args.push_back(written);
    if (xml) args.push_back("-appes");
    return args;
  }
  // Kattis reads the output on standard input; the others get an empty one,
  // so that every program starts with descriptors 0, 1 and 2 taken.
  StandardInput Input(const std::string& directory, const std::string& output) const {
    return {StandardInput::Kind::file,
            program == Program::kattis ? directory + "/" + output : "/dev/null", ""};
  }
  // The exit code of a failure whose text the program's own file does not
  // hold.
  int FailureExit() const {
    return program ? convention_model::UnwrittenFailure(*program, "").exitCode : 5;
  }
  // What a failure with the comment shows on standard error when the
  // program's own file is not written.
  std::string FailureError(const std::string& comment) const {
    if (!program) return "ОШИБКА " + comment + " \r\n";
    return convention_model::UnwrittenFailure(*program, comment).standardError;
  }
};

const std::vector<Caller>& Callers() {
  static const std::vector<Caller> callers = {
      {"checker", std::nullopt},
      {"testlib", Program::testlib},
      {"testlib_xml", Program::testlib, true},
      {"ejudge", Program::ejudge},
      {"kattis", Program::kattis},
      {"cms", Program::cms},
      {"pc2", Program::pc2},
  };
  return callers;
}

// The accepted case and a feedback directory in a fresh directory.
class Scene : public CaseFiles {
 public:
  explicit Scene(const VerdictCase& c = accepted) : CaseFiles(c) {
    fs::create_directory(dir.File("feedback"));
  }
  RunResult Run(const Caller& caller, const std::vector<std::string>& args,
                const std::string& output = "out.txt",
                const std::vector<std::string>& limits = {}) const {
    std::vector<std::string> argv;
    if (!limits.empty()) {
      argv.push_back(prlimit);
      argv.insert(argv.end(), limits.begin(), limits.end());
    }
    argv.push_back(caller.Path());
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, dir.Path(), ConsoleKind::none, {}, caller.Input(dir.Path(), output));
  }
};

std::string WrittenArgument(const Caller& caller) {
  return caller.program == Program::kattis ? "feedback" : caller.Writes() ? "result.txt" : "";
}

TEST(EmptyArgument, BeforeAGivenOneIsAWrongCommandLineForEveryProgram) {
  for (const Caller& caller : Callers()) {
    std::vector<std::string> args =
        caller.Args("in.txt", "out.txt", "ans.txt", WrittenArgument(caller));
    // The flags after the feedback directory are not names.
    const std::size_t names = caller.program == Program::kattis ? 3 : args.size();
    for (std::size_t k = 0; k < names; ++k) {
      std::vector<std::string> withEmpty = args;
      withEmpty.insert(withEmpty.begin() + static_cast<std::ptrdiff_t>(k), "");
      SCOPED_TRACE(caller.label + ", an empty argument before argument " + std::to_string(k + 1));
      const Scene scene;
      if (caller.Writes()) scene.dir.Write(caller.WrittenName(WrittenArgument(caller)), "earlier");
      const auto before = Snapshot(scene.dir.Path());
      const RunResult result = scene.Run(caller, withEmpty);
      EXPECT_EQ(result.exitCode, caller.FailureExit());
      EXPECT_NE(result.stdErr.find(usageHeader), std::string::npos) << result.stdErr;
      EXPECT_EQ(result.stdOut, "");
      EXPECT_EQ(Snapshot(scene.dir.Path()), before);
    }
  }
}

TEST(EmptyArgument, AfterTheLastNameMovesNothing) {
  for (const Caller& caller : Callers()) {
    SCOPED_TRACE(caller.label);
    const std::vector<std::string> args =
        caller.Args("in.txt", "out.txt", "ans.txt", WrittenArgument(caller));
    const Scene plain;
    const RunResult expected = plain.Run(caller, args);
    std::vector<std::string> withEmpty = args;
    withEmpty.insert(withEmpty.end(), {"", ""});
    const Scene scene;
    const RunResult result = scene.Run(caller, withEmpty);
    EXPECT_EQ(result.exitCode, expected.exitCode);
    EXPECT_EQ(result.stdErr, expected.stdErr);
    EXPECT_EQ(result.stdOut, expected.stdOut);
    EXPECT_EQ(FilesUnder(scene.dir.Path()), FilesUnder(plain.dir.Path()));
  }
  // The checker's documented case: three names and an empty fourth is
  // console mode.
  const Scene scene;
  const RunResult result = scene.Run(Callers()[0], {"in.txt", "out.txt", "ans.txt", ""});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stdErr, ConsoleText(accepted));
}

TEST(KattisFlags, AreNotNamesAndOnlyEnglishCounts) {
  const Caller kattis{"kattis", Program::kattis};
  struct Case {
    std::vector<std::string> flags;
    std::string message;
  };
  const std::string russian = "WA Неверный ответ \"YES\" вместо \"NO\"\n";
  const std::string english = "WA Wrong answer \"YES\" instead of \"NO\"\n";
  const Case cases[] = {
      {{""}, russian},
      {{"", "case_sensitive", ""}, russian},
      {{"a b"}, russian},
      {{"x english"}, russian},
      {{" english"}, russian},
      {{std::string(300, 'x')}, russian},
      {{"", "english"}, english},
      {{"float tolerance", "english", ""}, english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.front());
    const Scene scene(wrong);
    std::vector<std::string> args{"in.txt", "ans.txt", "feedback"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const RunResult result = scene.Run(kattis, args);
    EXPECT_EQ(result.exitCode, 43);
    EXPECT_EQ(result.stdErr, "");
    std::string message;
    ASSERT_TRUE(scene.dir.Read("feedback/judgemessage.txt", message));
    EXPECT_EQ(message, c.message);
  }
}

// How the written file is made to be a file read.
enum class Alias { sameName, symbolicLink, hardLink };

TEST(WrittenFile, ThatIsAFileBeingReadIsRefusedAndNothingIsTouched) {
  const char* const roles[] = {"in.txt", "out.txt", "ans.txt"};
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    for (const char* role : roles) {
      for (const Alias alias : {Alias::sameName, Alias::symbolicLink, Alias::hardLink}) {
        SCOPED_TRACE(caller.label + " writing over " + role + " by " +
                     (alias == Alias::sameName       ? "its name"
                      : alias == Alias::symbolicLink ? "a symbolic link"
                                                     : "a hard link"));
        const Scene scene(wrong);
        std::string names[] = {"in.txt", "out.txt", "ans.txt"};
        std::string written;
        std::string writtenName;
        const bool kattis = caller.program == Program::kattis;
        if (kattis) {
          written = "feedback";
          writtenName = "feedback/judgemessage.txt";
        } else {
          written = alias == Alias::sameName ? role : "result.txt";
          writtenName = written;
        }
        if (alias == Alias::sameName) {
          // Kattis's message file is named by its folder: the file read is
          // given under the message's own name.
          if (kattis) fs::rename(scene.dir.File(role), scene.dir.File(writtenName));
          for (std::string& name : names) {
            if (name == role) name = writtenName;
          }
        } else if (alias == Alias::symbolicLink) {
          fs::create_symlink(kattis ? std::string("../") + role : role,
                             scene.dir.File(writtenName));
        } else {
          fs::create_hard_link(scene.dir.File(role), scene.dir.File(writtenName));
        }
        const auto before = Snapshot(scene.dir.Path());
        const RunResult result =
            scene.Run(caller, caller.Args(names[0], names[1], names[2], written), names[1]);
        EXPECT_EQ(result.exitCode, caller.FailureExit());
        EXPECT_EQ(result.stdErr, caller.FailureError(noResultFile + writtenName));
        EXPECT_EQ(result.stdOut, "");
        EXPECT_EQ(Snapshot(scene.dir.Path()), before);
      }
    }
  }
}

TEST(WrittenFile, ThatIsNoFileReadOrHoldsNoDataIsWritten) {
  // A device read and written destroys nothing: /dev/null as the output and
  // as the result file is judged (an empty output: a wrong answer).
  {
    const Scene scene(wrong);
    const RunResult result =
        scene.Run(Callers()[0], {"in.txt", "/dev/null", "ans.txt", "/dev/null"}, "/dev/null");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdErr, "");
  }
  // A file that never opened cannot be the one written.
  const Scene scene(wrong);
  const RunResult result =
      scene.Run(Callers()[0], {"in.txt", "gone.txt", "ans.txt", "gone.txt"}, "/dev/null");
  EXPECT_EQ(result.exitCode, 0);
  std::string bytes;
  ASSERT_TRUE(scene.dir.Read("gone.txt", bytes));
  EXPECT_EQ(bytes, ".Result Number = 2\r\n.Result Description = " +
                       Cp866Bytes("PE Неверный формат вывода") +
                       "\r\n.Check Comments = " + Cp866Bytes("Отсутствует файл gone.txt") + "\r\n");
}

// What a writer leaves when its file is refused or cannot be written, for a
// run whose own verdict and comment are given: the checker shows the run's
// own failure, or else the refusal; the others, which write their file on
// failures too, show the run's own failure's line and then the refusal.
std::string UnwrittenError(const Caller& caller, int verdict, const std::string& comment,
                           const std::string& writtenName) {
  const std::string refusal = noResultFile + writtenName;
  if (!caller.program) return "ОШИБКА " + (verdict == 5 ? comment : refusal) + " \r\n";
  return convention_model::UnwrittenFile(*caller.program, verdict, comment, refusal).standardError;
}

// How the written file is made one of the files named for reading.
enum class Made { byName, bySymbolicLink, byHardLink };

TEST(WrittenFile, ThatIsANamedFileIsRefusedWhetherItWasOpenedOrNot) {
  struct Case {
    std::string label;
    std::string input, output;  // names given; Kattis's output is its standard input
    std::string readFile;       // the file read that is to be written
    Made made;
    int verdict;  // the run's own
    std::string comment;
    bool forKattis;
    std::string prepare;  // "folder": out.txt made a folder; "x": in.txt holds x
  };
  const Case cases[] = {
      {"a missing output, the answer by name", "in.txt", "missing.txt", "ans.txt", Made::byName, 2,
       "Отсутствует файл missing.txt", false, ""},
      {"a folder as output, a link to the answer", "in.txt", "out.txt", "ans.txt",
       Made::bySymbolicLink, 2, "Отсутствует файл out.txt", false, "folder"},
      {"an input that fails to read, the answer by a hard link", "/proc/self/mem", "out.txt",
       "ans.txt", Made::byHardLink, 5, "Ошибка чтения файла (/proc/self/mem)", true, ""},
      {"an input that fails to read, the output by a hard link", "/proc/self/mem", "out.txt",
       "out.txt", Made::byHardLink, 5, "Ошибка чтения файла (/proc/self/mem)", true, ""},
      {"a malformed input, the output by name", "in.txt", "out.txt", "out.txt", Made::byName, 5,
       "Вместо \"x\" ожидалось целое число (in.txt)", true, "x"},
  };
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    const bool kattis = caller.program == Program::kattis;
    for (const Case& c : cases) {
      if (kattis && !c.forKattis) continue;
      // Kattis names its file by its folder: the file read takes the
      // message's place by a link.
      const Made made = kattis && c.made == Made::byName ? Made::byHardLink : c.made;
      SCOPED_TRACE(caller.label + ": " + c.label);
      const Scene scene(wrong);
      if (c.prepare == "folder") {
        fs::remove(scene.dir.File("out.txt"));
        fs::create_directory(scene.dir.File("out.txt"));
      }
      if (c.prepare == "x") scene.dir.Write("in.txt", "x\n");
      std::string written = kattis ? "feedback" : c.readFile;
      std::string writtenName = caller.WrittenName(written);
      if (made != Made::byName) {
        if (!kattis) writtenName = written = "result.txt";
        if (made == Made::bySymbolicLink) {
          fs::create_symlink(c.readFile, scene.dir.File(writtenName));
        } else {
          fs::create_hard_link(scene.dir.File(c.readFile), scene.dir.File(writtenName));
        }
      }
      const auto before = Snapshot(scene.dir.Path());
      const RunResult result =
          scene.Run(caller, caller.Args(c.input, c.output, "ans.txt", written), "out.txt");
      EXPECT_EQ(result.exitCode, caller.FailureExit());
      EXPECT_EQ(result.stdErr, UnwrittenError(caller, c.verdict, c.comment, writtenName));
      EXPECT_EQ(result.stdOut, "");
      EXPECT_EQ(Snapshot(scene.dir.Path()), before);
    }
  }
}

TEST(WrittenFile, KattisStandardInputIsComparedByItsHandle) {
  // The judgement message a hard link to the file given as standard input,
  // or, with standard input closed, to the answer, which the run never
  // opens: the read failure, then the refusal.
  const Caller kattis{"kattis", Program::kattis};
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "standard input closed" : "standard input a file");
    const Scene scene(wrong);
    fs::create_hard_link(scene.dir.File(closed ? "ans.txt" : "out.txt"),
                         scene.dir.File("feedback/judgemessage.txt"));
    const auto before = Snapshot(scene.dir.Path());
    StandardInput input = kattis.Input(scene.dir.Path(), "out.txt");
    if (closed) input = StandardInput{};
    const RunResult result =
        RunProgram({kattis.Path(), closed ? "in.txt" : "/proc/self/mem", "ans.txt", "feedback"},
                   scene.dir.Path(), ConsoleKind::none, {}, input);
    EXPECT_EQ(result.exitCode, kattis.FailureExit());
    EXPECT_EQ(result.stdErr, UnwrittenError(kattis, 5,
                                            closed ? "Ошибка чтения файла"
                                                   : "Ошибка чтения файла (/proc/self/mem)",
                                            "feedback/judgemessage.txt"));
    EXPECT_EQ(Snapshot(scene.dir.Path()), before);
  }
}

TEST(WrittenFile, ABlockDeviceIsNeverWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "a loop device needs root";
  const Scene scene(wrong);
  const std::string image = scene.dir.File("blk.img");
  scene.dir.Write("blk.img", std::string(4096, 'i'));
  RunResult attached =
      RunProgram({"/usr/sbin/losetup", "-f", "--show", image}, scene.dir.Path(), ConsoleKind::none);
  if (attached.exitCode != 0 || attached.stdOut.empty()) {
    GTEST_SKIP() << "no loop device could be set up: " << attached.stdErr;
  }
  const std::string loop = attached.stdOut.substr(0, attached.stdOut.find('\n'));
  for (const Caller& caller : Callers()) {
    if (!caller.Writes() || caller.program == Program::kattis) continue;
    SCOPED_TRACE(caller.label + " on " + loop);
    const RunResult result =
        scene.Run(caller, caller.Args("in.txt", "out.txt", loop, loop), "out.txt");
    EXPECT_EQ(result.exitCode, caller.FailureExit());
    EXPECT_EQ(result.stdErr, UnwrittenError(caller, 1, "", loop));
  }
  // Kattis's message a device node of the same disk.
  {
    const Caller kattis{"kattis", Program::kattis};
    struct stat status {};
    ASSERT_EQ(stat(loop.c_str(), &status), 0);
    const std::string node = scene.dir.File("feedback/judgemessage.txt");
    ASSERT_EQ(mknod(node.c_str(), S_IFBLK | 0600, status.st_rdev), 0);
    const RunResult result =
        scene.Run(kattis, kattis.Args("in.txt", "out.txt", loop, "feedback"), "out.txt");
    EXPECT_EQ(result.exitCode, kattis.FailureExit());
    EXPECT_EQ(result.stdErr, UnwrittenError(kattis, 1, "", "feedback/judgemessage.txt"));
  }
  // The disk of a file read, the answer, written as a device: not the same
  // file, and still never written.
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    SCOPED_TRACE(caller.label + " writing " + loop + ", the answer blk.img");
    const bool kattis = caller.program == Program::kattis;
    const std::string written = kattis ? "feedback/judgemessage.txt" : loop;
    const RunResult result =
        scene.Run(caller, caller.Args("in.txt", "out.txt", "blk.img", kattis ? "feedback" : loop));
    EXPECT_EQ(result.exitCode, caller.FailureExit());
    EXPECT_EQ(result.stdErr, UnwrittenError(caller, 1, "", written));
  }
  RunProgram({"/usr/sbin/losetup", "-d", loop}, scene.dir.Path(), ConsoleKind::none);
  std::string bytes;
  ASSERT_TRUE(scene.dir.Read("blk.img", bytes));
  EXPECT_EQ(bytes, std::string(4096, 'i'));
}

// The programs are linked statically unless built for the sanitizers: only
// then does a limit on descriptors leave the program able to start.
bool StaticallyLinked() { return CHECKER_STATIC_PROGRAMS; }

TEST(ResourceLimit, AnOpenThatFailsForWantOfDescriptorsIsAFailureInEveryRole) {
  if (!StaticallyLinked()) GTEST_SKIP() << "the programs are linked dynamically";
  for (const Caller& caller : Callers()) {
    // The XML form differs only once a report file is named.
    if (caller.xml) continue;
    // Descriptors 0, 1 and 2 are taken; each more one lets one more file
    // open, in the order input, output, answer. Kattis's output is its
    // standard input, already open.
    const bool kattis = caller.program == Program::kattis;
    const std::vector<std::string> order =
        kattis ? std::vector<std::string>{"in.txt", "ans.txt"}
               : std::vector<std::string>{"in.txt", "out.txt", "ans.txt"};
    for (std::size_t open = 0; open < order.size(); ++open) {
      SCOPED_TRACE(caller.label + " unable to open " + order[open]);
      const Scene scene;
      // The checker's result file stays as it was; the testlib family
      // writes its file only once the readers are closed, and with no
      // descriptor left, that fails too: so their file is not named. Kattis
      // and PC^2 always name theirs.
      const bool pc2 = caller.program == Program::pc2;
      const std::string written = !caller.program || pc2 ? "result.txt" : "";
      if (!written.empty()) scene.dir.Write(written, "earlier");
      const std::string feedback = kattis ? "feedback" : "";
      const auto before = Snapshot(scene.dir.Path());
      const RunResult result = scene.Run(
          caller, caller.Args("in.txt", "out.txt", "ans.txt", kattis ? feedback : written),
          "out.txt", {"--nofile=" + std::to_string(3 + open)});
      EXPECT_EQ(result.exitCode, caller.FailureExit());
      // Kattis's and PC^2's file, written for a failure too, needs a
      // descriptor of its own: its failure is reported after the run's own.
      EXPECT_EQ(result.stdErr,
                kattis || pc2 ? convention_model::UnwrittenFile(
                                    *caller.program, 5, openError + order[open],
                                    noResultFile + (kattis ? "feedback/judgemessage.txt" : written))
                                    .standardError
                              : caller.FailureError(openError + order[open]));
      EXPECT_EQ(result.stdOut, "");
      EXPECT_EQ(Snapshot(scene.dir.Path()), before);
    }
  }
}

TEST(ResourceLimit, FileSizeLimitLeavesTheOldTextWhole) {
  // A limit that takes part of the new text takes none of it: the text
  // would pass the limit, which is known before its first byte.
  std::string earlier;
  for (int line = 0; line < 50; ++line) earlier += "OLD RESULT\n";
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    for (const char* limit : {"--fsize=0", "--fsize=10"}) {
      SCOPED_TRACE(caller.label + " " + limit);
      const Scene scene(wrong);
      const std::string written = WrittenArgument(caller);
      const std::string writtenName = caller.WrittenName(written);
      scene.dir.Write(writtenName, earlier);
      const auto before = Snapshot(scene.dir.Path());
      const RunResult result = scene.Run(
          caller, caller.Args("in.txt", "out.txt", "ans.txt", written), "out.txt", {limit});
      EXPECT_EQ(result.exitCode, caller.FailureExit());
      EXPECT_EQ(result.stdErr, caller.FailureError(noResultFile + writtenName));
      EXPECT_EQ(Snapshot(scene.dir.Path()), before);
    }
  }
  // The checker's three lines are far longer than 60 bytes.
  const Scene scene(wrong);
  scene.dir.Write("result.txt", earlier);
  const RunResult result = scene.Run(
      Callers().front(), {"in.txt", "out.txt", "ans.txt", "result.txt"}, "out.txt", {"--fsize=60"});
  EXPECT_EQ(result.exitCode, 5);
  std::string left;
  ASSERT_TRUE(scene.dir.Read("result.txt", left));
  EXPECT_EQ(left, earlier);
}

TEST(ResourceLimit, FileSizeLimitLeavesNoNewFile) {
  // The run made the file and could not write it: it is removed again, so
  // that no empty file is read as a result.
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    SCOPED_TRACE(caller.label);
    const Scene scene(wrong);
    const std::string written = caller.program == Program::kattis ? "feedback" : "brandnew.txt";
    // The folder the file was made and removed in has a new time.
    auto before = Snapshot(scene.dir.Path());
    before.erase("feedback");
    const RunResult result = scene.Run(caller, caller.Args("in.txt", "out.txt", "ans.txt", written),
                                       "out.txt", {"--fsize=0"});
    EXPECT_EQ(result.exitCode, caller.FailureExit());
    EXPECT_EQ(result.stdErr, caller.FailureError(noResultFile + caller.WrittenName(written)));
    auto after = Snapshot(scene.dir.Path());
    after.erase("feedback");
    EXPECT_EQ(after, before);
  }
}

TEST(WrittenFile, ThatCannotBeCutIsWrittenWithoutAFailure) {
  // /dev/null has no length to cut; the written text is all that matters.
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    SCOPED_TRACE(caller.label);
    const Scene scene(wrong);
    const bool kattis = caller.program == Program::kattis;
    if (kattis) fs::create_symlink("/dev/null", scene.dir.File("feedback/judgemessage.txt"));
    const RunResult result = scene.Run(
        caller, caller.Args("in.txt", "out.txt", "ans.txt", kattis ? "feedback" : "/dev/null"));
    EXPECT_EQ(result.exitCode, caller.program ? convention_model::ExitCode(*caller.program, 1) : 0);
    EXPECT_EQ(result.stdOut, "");
    if (!caller.program) {
      EXPECT_EQ(result.stdErr, "");
    }
  }
}

TEST(WrittenFile, ThatIsAFifoBeingReadGetsTheTextWithoutAFailure) {
  // A FIFO has no length to cut either: what a reader of it receives is
  // exactly what the same run writes into a plain file.
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    SCOPED_TRACE(caller.label);
    const std::string written = WrittenArgument(caller);
    const std::string writtenName = caller.WrittenName(written);
    const Scene plain(wrong);
    const RunResult expected =
        plain.Run(caller, caller.Args("in.txt", "out.txt", "ans.txt", written));
    std::string expectedText;
    ASSERT_TRUE(plain.dir.Read(writtenName, expectedText));

    const Scene scene(wrong);
    const std::string fifo = scene.dir.File(writtenName);
    // Held open for reading across the run; the text waits in the pipe.
    HeldFifo held(fifo);
    ASSERT_TRUE(held.Held());
    const RunResult result =
        scene.Run(caller, caller.Args("in.txt", "out.txt", "ans.txt", written));
    bool closed = false;
    const std::string received = held.Drain(closed);
    EXPECT_TRUE(closed) << "the writer must have closed the FIFO";
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, expected.exitCode);
    EXPECT_EQ(result.stdOut, expected.stdOut);
    EXPECT_EQ(result.stdErr, expected.stdErr);
    EXPECT_EQ(received, expectedText);
  }
}

TEST(SharedResultFile, ManyRunsAtOnceLeaveOneWholeText) {
  // Runs of three verdicts, their texts of different lengths, all started at
  // once on one file, round after round: what is left is always one run's
  // text, whole. Not timed: only the outcome counts.
  constexpr int runsAtOnce = 48;
  constexpr int rounds = 8;
  const std::vector<std::string> outputs = {"out.txt", "wrong.txt", "extra.txt"};
  for (const Caller& caller : Callers()) {
    if (!caller.Writes()) continue;
    SCOPED_TRACE(caller.label);
    const Scene scene;
    scene.dir.Write("wrong.txt", "YES\n");
    scene.dir.Write("extra.txt", *accepted.output + "and more\n");
    const std::string written = WrittenArgument(caller);
    const std::string writtenName = caller.WrittenName(written);
    std::vector<std::string> texts;
    for (const std::string& output : outputs) {
      scene.Run(caller, caller.Args("in.txt", output, "ans.txt", written), output);
      std::string text;
      ASSERT_TRUE(scene.dir.Read(writtenName, text));
      texts.push_back(text);
    }
    for (int round = 0; round < rounds; ++round) {
      std::vector<std::thread> runs;
      std::vector<int> exitCodes(runsAtOnce, -1);
      for (int k = 0; k < runsAtOnce; ++k) {
        runs.emplace_back([&, k] {
          const std::string& output = outputs[static_cast<std::size_t>(k) % outputs.size()];
          exitCodes[static_cast<std::size_t>(k)] =
              scene.Run(caller, caller.Args("in.txt", output, "ans.txt", written), output).exitCode;
        });
      }
      for (std::thread& run : runs) run.join();
      for (const int exitCode : exitCodes) EXPECT_NE(exitCode, caller.FailureExit());
      std::string left;
      ASSERT_TRUE(scene.dir.Read(writtenName, left));
      EXPECT_NE(std::find(texts.begin(), texts.end(), left), texts.end())
          << "round " << round << ": " << left.size() << " bytes that no run wrote";
    }
  }
}

TEST(KattisStandardInput, GivenInNonBlockingModeIsReadAsItComes) {
  // A FIFO or pipe opened non-blocking, whose writer has not written when
  // the validator first reads.
  const Caller kattis{"kattis", Program::kattis};
  const Scene scene;
  StandardInput input{StandardInput::Kind::pipe, "", *accepted.output};
  input.nonBlocking = true;
  const RunResult result = RunProgram({kattis.Path(), "in.txt", "ans.txt", "feedback"},
                                      scene.dir.Path(), ConsoleKind::none, {}, input);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitCode, 42);
  EXPECT_EQ(result.stdErr, "");
  std::string message;
  ASSERT_TRUE(scene.dir.Read("feedback/judgemessage.txt", message));
  EXPECT_EQ(message, "ok\n");
}

// A kernel lease on a file, as a file-sync daemon or Samba takes one: a
// write lease, taken by this process, which the break signal (SIGIO) makes
// let go at once, or never. Taking one needs root or the file's owner.
class Lease {
 public:
  Lease(const std::string& path, bool letsGo) {
    holder = open(path.c_str(), O_RDWR | O_CLOEXEC);
    lettingGo = letsGo;
    struct sigaction action {};
    action.sa_handler = OnBreak;
    action.sa_flags = SA_RESTART;
    sigaction(SIGIO, &action, &previous);
    if (holder < 0 || fcntl(holder, F_SETLEASE, F_WRLCK) != 0) {
      error = std::string("no lease could be taken: ") + std::strerror(errno);
    }
  }
  ~Lease() {
    if (holder >= 0) {
      fcntl(holder, F_SETLEASE, F_UNLCK);
      close(holder);
    }
    holder = -1;
    sigaction(SIGIO, &previous, nullptr);
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  std::string error;  // empty when the lease is held

 private:
  static void OnBreak(int) {
    if (lettingGo) fcntl(holder, F_SETLEASE, F_UNLCK);
  }
  static inline int holder = -1;
  static inline bool lettingGo = false;
  struct sigaction previous {};
};

// What a run left: its exit code, its streams and the file it wrote.
struct Seen {
  int exitCode;
  std::string stdOut;
  std::string stdErr;
  std::string written;
  friend bool operator==(const Seen&, const Seen&) = default;
};

Seen SeenOf(const Scene& scene, const RunResult& result, const std::string& writtenName) {
  std::string written = "(none)";
  if (!writtenName.empty()) scene.dir.Read(writtenName, written);
  return Seen{result.exitCode, result.stdOut, result.stdErr, written};
}

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "exit " << seen.exitCode << ", stderr \"" << seen.stdErr << "\", written \""
       << seen.written << "\"";
}

TEST(Lease, AHolderThatLetsGoGivesTheTrueVerdict) {
  if (geteuid() != 0) GTEST_SKIP() << "a lease on a file of the test's needs root";
  for (const Caller& caller : Callers()) {
    const std::string written = WrittenArgument(caller);
    const std::string writtenName = written.empty() ? "" : caller.WrittenName(written);
    // The input, which every program reads, and the file written.
    std::vector<std::string> leased{"in.txt"};
    if (!written.empty()) leased.push_back(writtenName);
    for (const std::string& file : leased) {
      SCOPED_TRACE(caller.label + ", a lease on " + file);
      const std::vector<std::string> args = caller.Args("in.txt", "out.txt", "ans.txt", written);
      const Scene free(wrong);
      if (!writtenName.empty()) free.dir.Write(writtenName, "earlier");
      const Seen expected = SeenOf(free, free.Run(caller, args), writtenName);
      const Scene scene(wrong);
      if (!writtenName.empty()) scene.dir.Write(writtenName, "earlier");
      RunResult result;
      {
        const Lease lease(scene.dir.File(file), true);
        if (!lease.error.empty()) GTEST_SKIP() << lease.error;
        result = scene.Run(caller, args);
      }
      EXPECT_EQ(SeenOf(scene, result, writtenName), expected);
    }
  }
}

TEST(Lease, AHolderThatNeverLetsGoIsTheSystemsFaultWithinTheWait) {
  if (geteuid() != 0) GTEST_SKIP() << "a lease on a file of the test's needs root";
  // The output is never a missing file; the result file keeps its text.
  const Caller& checker = Callers().front();
  for (const std::string file : {"out.txt", "result.txt"}) {
    SCOPED_TRACE("a lease on " + file);
    const Scene scene(wrong);
    scene.dir.Write("result.txt", "earlier");
    RunResult result;
    {
      const Lease lease(scene.dir.File(file), false);
      if (!lease.error.empty()) GTEST_SKIP() << lease.error;
      result = scene.Run(checker, {"in.txt", "out.txt", "ans.txt", "result.txt"});
    }
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr,
              checker.FailureError((file == "out.txt" ? openError : noResultFile) + file));
    std::string left;
    ASSERT_TRUE(scene.dir.Read("result.txt", left));
    EXPECT_EQ(left, "earlier");
  }
}

}  // namespace
