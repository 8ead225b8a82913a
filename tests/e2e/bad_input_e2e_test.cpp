// The built checker given bad files and bad bytes from the command line:
// directories, special files and FIFOs in every place, files an unprivileged
// user may read but not write, a gibibyte of output, and every byte value in what
// the console shows. Each run must end in its one verdict and touch no file
// but the result file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"
#include "tests/support/cp866_text.h"

namespace {

namespace fs = std::filesystem;

const std::string program =
    ProgramUnderTest("checker", ProgramPath("CHECKER_E2E_PROGRAM", CHECKER_PROGRAM));
const std::string triangle = "3\n1 2\n2 3\n3 1\n";
const std::string path = "3\n1 2\n2 3\n";

const std::string unexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
const std::string tooLong = "Слишком длинная строка во входном файле";
const std::string readError = "Ошибка чтения файла";
const std::string noResultFile = "Невозможно создать файл с результатом проверки ";

// A temporary directory holding in.txt, out.txt and an empty ans.txt.
class Scene {
 public:
  Scene(const std::string& input, const std::string& output) {
    dir.Write("in.txt", input);
    dir.Write("out.txt", output);
    dir.Write("ans.txt", "");
  }
  RunResult Run(const std::vector<std::string>& args, ConsoleKind console = ConsoleKind::none,
                const RunAs& user = {}) const {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, dir.Path(), console, user);
  }
  TempDir dir;
};

std::map<std::string, std::string> Snapshot(const Scene& scene) {
  return ::Snapshot(scene.dir.Path());
}

std::string Console(const std::string& status, const std::string& comment) {
  return status + Glyphs((" " + Cp866Bytes(comment) + " \r\n").substr(0, 255));
}

std::string Failure(const std::string& comment) { return Console("ОШИБКА", comment); }

TEST(Directory, GivenAsEachFile) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string console;
  };
  const Case cases[] = {
      // A directory cannot be read: it is a missing file in every role.
      {{"sub", "out.txt", "ans.txt"}, 5, Failure(unexpectedEnd + " (sub)")},
      {{"in.txt", "sub", "ans.txt"},
       2,
       Console("PE Неверный формат вывода", "Отсутствует файл sub")},
      {{"in.txt", "out.txt", "sub"}, 0, Console("ok", "")},
      {{"in.txt", "out.txt", "ans.txt", "sub"}, 5, Failure(noResultFile + "sub")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    Scene scene(triangle, "YES\n");
    fs::create_directory(scene.dir.File("sub"));
    const auto before = Snapshot(scene);
    const RunResult result = scene.Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.stdErr, c.console);
    EXPECT_EQ(result.stdOut, "");
    EXPECT_EQ(Snapshot(scene), before);
  }
}

TEST(SpecialFile, EndlessEmptyAndUnreadableFilesInEachRole) {
  // /dev/zero never ends, /dev/null is empty, and reading /proc/self/mem at
  // its start fails, so each role meets a read failure of its own; the
  // answer only has its start read.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string console;
  };
  const Case cases[] = {
      {{"/dev/zero", "out.txt", "ans.txt"}, 5, Failure(tooLong + " (/dev/zero)")},
      {{"in.txt", "/dev/zero", "ans.txt"}, 2, Console("PE Неверный формат вывода", tooLong)},
      // The answer is never judged: its start is read, and that is all.
      {{"in.txt", "out.txt", "/dev/zero"}, 0, Console("ok", "")},
      {{"/dev/null", "out.txt", "ans.txt"}, 5, Failure(unexpectedEnd + " (/dev/null)")},
      {{"in.txt", "/dev/null", "ans.txt"}, 1, Console("WA Неверный ответ", "\"\" вместо \"YES\"")},
      {{"in.txt", "out.txt", "/dev/null"}, 0, Console("ok", "")},
      {{"/proc/self/mem", "out.txt", "ans.txt"}, 5, Failure(readError + " (/proc/self/mem)")},
      {{"in.txt", "/proc/self/mem", "ans.txt"}, 5, Failure(readError)},
      {{"in.txt", "out.txt", "/proc/self/mem"}, 5, Failure(readError + " (/proc/self/mem)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    Scene scene(triangle, "YES\n");
    const auto before = Snapshot(scene);
    const RunResult result = scene.Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.stdErr, c.console);
    EXPECT_EQ(Snapshot(scene), before);
  }
}

TEST(Fifo, NoWriterInAnyRoleReadsAsAnEmptyFile) {
  // A contestant's program may leave a FIFO where its output should be. The
  // open must not wait for a writer that never comes: with none, the FIFO
  // reads as an empty file in every role.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string console;
  };
  const Case cases[] = {
      {{"fifo", "out.txt", "ans.txt"}, 5, Failure(unexpectedEnd + " (fifo)")},
      {{"in.txt", "fifo", "ans.txt"}, 1, Console("WA Неверный ответ", "\"\" вместо \"YES\"")},
      {{"in.txt", "out.txt", "fifo"}, 0, Console("ok", "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    Scene scene(triangle, "YES\n");
    ASSERT_EQ(mkfifo(scene.dir.File("fifo").c_str(), 0666), 0);
    const auto before = Snapshot(scene);
    const RunResult result = scene.Run(c.args);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.stdErr, c.console);
    EXPECT_EQ(Snapshot(scene), before);
  }
}

TEST(Fifo, AsTheResultFile) {
  // With nobody reading it, the result file cannot be created: the open does
  // not wait for a reader.
  {
    Scene scene(triangle, "YES\n");
    ASSERT_EQ(mkfifo(scene.dir.File("result.fifo").c_str(), 0666), 0);
    const auto before = Snapshot(scene);
    const RunResult result = scene.Run({"in.txt", "out.txt", "ans.txt", "result.fifo"});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr, Failure(noResultFile + "result.fifo"));
    EXPECT_EQ(Snapshot(scene), before);
  }
  // A testing system that reads the FIFO gets the three lines whole, for
  // each kind of verdict.
  struct Case {
    std::string output;
    std::string lines;
  };
  const Case cases[] = {
      {"YES\n", ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n"},
      {"NO\n", ".Result Number = 1\r\n.Result Description = " + Cp866Bytes("WA Неверный ответ") +
                   "\r\n.Check Comments = " + Cp866Bytes("\"NO\" вместо \"YES\"") + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    Scene scene(triangle, c.output);
    const std::string fifo = scene.dir.File("result.fifo");
    // Held open for reading across the run; the lines wait in the pipe.
    HeldFifo held(fifo);
    ASSERT_TRUE(held.Held());
    const RunResult result = scene.Run({"in.txt", "out.txt", "ans.txt", "result.fifo"});
    bool closed = false;
    const std::string received = held.Drain(closed);
    EXPECT_TRUE(closed) << "the writer must have closed the FIFO";
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdErr, "");
    EXPECT_EQ(received, c.lines);
  }
}

TEST(ResultFile, AnExistingOneIsUntouchedByEveryFailure) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> args;  // the result file follows the third
  };
  const Case cases[] = {
      {"usage", triangle, {"in.txt", "out.txt", "ans.txt", "result.txt", "extra"}},
      {"missing_input", triangle, {"gone.txt", "out.txt", "ans.txt", "result.txt"}},
      {"malformed_input", "3\n1 x\n", {"in.txt", "out.txt", "ans.txt", "result.txt"}},
      {"input_beyond_the_model", "101\n", {"in.txt", "out.txt", "ans.txt", "result.txt"}},
      {"endless_input", triangle, {"/dev/zero", "out.txt", "ans.txt", "result.txt"}},
      {"input_read_failure", triangle, {"/proc/self/mem", "out.txt", "ans.txt", "result.txt"}},
      {"output_read_failure", triangle, {"in.txt", "/proc/self/mem", "ans.txt", "result.txt"}},
      {"answer_read_failure", triangle, {"in.txt", "out.txt", "/proc/self/mem", "result.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(c.input, "YES\n");
    scene.dir.Write("result.txt", ".Result Number = 0\r\nfrom an earlier run\r\n");
    const auto before = Snapshot(scene);
    const RunResult result = scene.Run(c.args);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_TRUE(result.stdErr.starts_with("ОШИБКА ")) << result.stdErr;
    EXPECT_EQ(Snapshot(scene), before);
  }
}

TEST(CommandLine, NamesLongerThan255BytesAreRefused) {
  // Cut to 255 bytes, such a name would name another file: the checker must
  // neither judge that one nor write its verdict there.
  const std::string longOutput(300, 'o');
  const std::string longResult(300, 'r');
  struct Case {
    std::vector<std::string> args;
    std::string console;
  };
  const Case cases[] = {
      {{"in.txt", longOutput, "ans.txt"}, Failure("Ошибка открытия файла " + longOutput)},
      {{"in.txt", "out.txt", "ans.txt", longResult}, Failure(noResultFile + longResult)},
  };
  for (const Case& c : cases) {
    Scene scene(triangle, "NO\n");
    scene.dir.Write(longOutput.substr(0, 255), "YES\n");
    const auto before = Snapshot(scene);
    const RunResult result = scene.Run(c.args);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr, c.console);
    EXPECT_EQ(Snapshot(scene), before);
  }
}

// The system's own account without privileges; nothing is made for it.
std::optional<RunAs> Nobody(std::string& whyNot) {
  if (geteuid() != 0) {
    whyNot = "running as another user needs root";
    return std::nullopt;
  }
  const passwd* entry = getpwnam("nobody");
  if (entry == nullptr) {
    whyNot = "there is no user nobody";
    return std::nullopt;
  }
  return RunAs{static_cast<int>(entry->pw_uid), static_cast<int>(entry->pw_gid)};
}

TEST(UnprivilegedUser, FilesThatMayBeReadButNotWritten) {
  std::string whyNot;
  const std::optional<RunAs> user = Nobody(whyNot);
  if (!user) GTEST_SKIP() << whyNot;
  // The program is copied where nobody may run it, whatever the modes of the
  // build's directories.
  TempDir bin;
  ASSERT_EQ(chmod(bin.Path().c_str(), 0755), 0);
  const std::string copy = bin.File("checker");
  fs::copy_file(program, copy);
  ASSERT_EQ(chmod(copy.c_str(), 0755), 0);

  const std::string accepted =
      ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";
  struct Case {
    const char* name;
    std::string output;
    mode_t input, outputMode, answer;  // the files stay root's
    std::optional<mode_t> result;      // an existing result file and its mode
    int exitCode;
    std::string console;
    std::optional<std::string> written;  // what the result file then holds
  };
  const Case cases[] = {
      {"all_writable", "YES\n", 0666, 0666, 0666, std::nullopt, 0, Console("ok", ""), {}},
      // Reading is all the checker asks of them: read-only files and files of
      // another user are judged like any other.
      {"input_read_only", "YES\n", 0444, 0666, 0666, std::nullopt, 0, Console("ok", ""), {}},
      {"output_read_only", "YES\n", 0666, 0444, 0666, std::nullopt, 0, Console("ok", ""), {}},
      {"answer_read_only", "YES\n", 0666, 0666, 0444, std::nullopt, 0, Console("ok", ""), {}},
      {"output_read_only_wrong",
       "NO\n",
       0666,
       0444,
       0666,
       std::nullopt,
       1,
       Console("WA Неверный ответ", "\"NO\" вместо \"YES\""),
       {}},
      {"another_users_files", "YES\n", 0644, 0644, 0644, std::nullopt, 0, Console("ok", ""), {}},
      {"read_only_files_and_a_result_file", "YES\n", 0444, 0444, 0444, 0666, 0, "", accepted},
      // The result file is the one file written: one that may not be is
      // still the failure, and stays as it was.
      {"result_file_read_only",
       "YES\n",
       0644,
       0644,
       0644,
       0444,
       5,
       Failure(noResultFile + "result.txt"),
       {}},
      {"result_file_of_another_user",
       "YES\n",
       0644,
       0644,
       0644,
       0644,
       5,
       Failure(noResultFile + "result.txt"),
       {}},
      // Not readable at all: a missing file, as in every role.
      {"input_unreadable",
       "YES\n",
       0000,
       0666,
       0666,
       std::nullopt,
       5,
       Failure(unexpectedEnd + " (in.txt)"),
       {}},
      {"output_unreadable",
       "YES\n",
       0666,
       0000,
       0666,
       std::nullopt,
       2,
       Console("PE Неверный формат вывода", "Отсутствует файл out.txt"),
       {}},
      {"answer_unreadable", "YES\n", 0666, 0666, 0000, std::nullopt, 0, Console("ok", ""), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(triangle, c.output);
    // The user may enter the directory and make files in it.
    ASSERT_EQ(chmod(scene.dir.Path().c_str(), 0777), 0);
    std::vector<std::string> args{"in.txt", "out.txt", "ans.txt"};
    if (c.result) {
      scene.dir.Write("result.txt", "from an earlier run\r\n");
      ASSERT_EQ(chmod(scene.dir.File("result.txt").c_str(), *c.result), 0);
      args.push_back("result.txt");
    }
    ASSERT_EQ(chmod(scene.dir.File("in.txt").c_str(), c.input), 0);
    ASSERT_EQ(chmod(scene.dir.File("out.txt").c_str(), c.outputMode), 0);
    ASSERT_EQ(chmod(scene.dir.File("ans.txt").c_str(), c.answer), 0);
    auto before = Snapshot(scene);
    std::vector<std::string> argv{copy};
    argv.insert(argv.end(), args.begin(), args.end());
    const RunResult result = RunProgram(argv, scene.dir.Path(), ConsoleKind::none, *user);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.stdErr, c.console);
    auto after = Snapshot(scene);
    if (c.written) {
      std::string bytes;
      EXPECT_TRUE(scene.dir.Read("result.txt", bytes));
      EXPECT_EQ(bytes, *c.written);
      before.erase("result.txt");
      after.erase("result.txt");
    }
    EXPECT_EQ(after, before);
  }
}

TEST(HugeOutput, GibibyteOfBlanksAfterYesIsAcceptedInFlatMemory) {
  Scene scene(triangle, "YES\n");
  // Written, not a sparse file: holes would read as bytes 0, not blanks. It
  // is written before both runs, so that this process, whose pages at the
  // fork count towards each run's peak, is the same for both.
  {
    FILE* out = std::fopen(scene.dir.File("big.txt").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::string block(1 << 20, ' ');
    for (std::size_t i = 0; i < block.size(); i += 64) block.replace(i, 4, "\t\r\n ");
    ASSERT_EQ(std::fwrite("YES\n", 1, 4, out), 4u);
    for (int i = 0; i < 1024; ++i) {
      ASSERT_EQ(std::fwrite(block.data(), 1, block.size(), out), block.size());
    }
    ASSERT_EQ(std::fclose(out), 0);
  }
  ASSERT_EQ(fs::file_size(scene.dir.File("big.txt")), (std::uintmax_t{1} << 30) + 4);

  const RunResult tiny = scene.Run({"in.txt", "out.txt", "ans.txt"});
  const RunResult big = scene.Run({"in.txt", "big.txt", "ans.txt"});
  fs::remove(scene.dir.File("big.txt"));

  ASSERT_EQ(tiny.exitCode, 0);
  EXPECT_EQ(big.exitCode, 0);
  EXPECT_EQ(big.stdErr, Console("ok", ""));
  // Read in pieces, the gibibyte costs no more memory than four bytes.
  EXPECT_LE(big.peakMemoryKiB, tiny.peakMemoryKiB + 1024);
  RecordProperty("peak_kib_four_bytes", std::to_string(tiny.peakMemoryKiB));
  RecordProperty("peak_kib_gibibyte", std::to_string(big.peakMemoryKiB));
}

// The Unicode characters of UTF-8 text; a malformed sequence fails the test.
std::vector<char32_t> CodePoints(const std::string& utf8) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t extra = lead < 0x80             ? 0
                              : (lead & 0xE0) == 0xC0 ? 1
                              : (lead & 0xF0) == 0xE0 ? 2
                                                      : 3;
    if (extra > 2 || i + extra >= utf8.size()) {
      ADD_FAILURE() << "malformed UTF-8 at " << i;
      return points;
    }
    char32_t c = extra == 0 ? lead : lead & (extra == 1 ? 0x1Fu : 0x0Fu);
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) ADD_FAILURE() << "malformed UTF-8 at " << i + k;
      c = (c << 6) | (next & 0x3Fu);
    }
    points.push_back(c);
    i += extra + 1;
  }
  return points;
}

// Beside the colours the checker sets itself, nothing but printable
// characters, CR and LF: no C0 or C1 control, no DEL, no ESC.
void ExpectOnlyGlyphs(std::string shown) {
  for (const char* sequence : {"\x1b[91m", "\x1b[37m", "\x1b[39m"}) {
    const std::size_t at = shown.find(sequence);
    if (at != std::string::npos) shown.erase(at, std::string(sequence).size());
  }
  for (const char32_t c : CodePoints(shown)) {
    EXPECT_FALSE((c < 32 && c != '\r' && c != '\n') || (c >= 0x7F && c < 0xA0))
        << "control U+" << std::hex << static_cast<unsigned>(c) << " reached the console";
  }
}

// Every byte value but those that end a line (CR, LF) or the data (26).
std::string EveryLineByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n' && b != 26) bytes += static_cast<char>(b);
  }
  return bytes;
}

TEST(ContestantBytes, ReachTheConsoleOnlyAsGlyphs) {
  const std::string line = EveryLineByte();
  std::string token;  // a token holds every byte that is no blank
  for (const char c : line) {
    if (c != '\t' && c != ' ') token += c;
  }
  struct Case {
    const char* name;
    std::string input;
    std::string output;
    std::string status;        // UTF-8
    std::string commentBytes;  // code page 866
  };
  const std::string notAnInteger = Cp866Bytes("\" ожидалось целое число");
  const Case cases[] = {
      // A first line of 255 bytes is taken; the comment shows 253 of them.
      {"first_line_255", triangle, line + "YY\n", "WA Неверный ответ",
       ("\"" + line + "YY" + Cp866Bytes("\" вместо \"YES\"")).substr(0, 255)},
      {"first_line_256", triangle, line + "YYY\n", "PE Неверный формат вывода",
       Cp866Bytes(tooLong)},
      {"token_first_half", path, "NO\n" + token.substr(0, 126) + "\n", "PE Неверный формат вывода",
       Cp866Bytes("Вместо \"") + token.substr(0, 126) + notAnInteger},
      {"token_second_half", path, "NO\n" + token.substr(126) + "\n", "PE Неверный формат вывода",
       Cp866Bytes("Вместо \"") + token.substr(126) + notAnInteger},
  };
  for (const Case& c : cases) {
    const std::string commentLine = Glyphs((" " + c.commentBytes + " \r\n").substr(0, 255));
    for (const ConsoleKind console : {ConsoleKind::pseudoTerminal, ConsoleKind::none}) {
      const bool terminal = console == ConsoleKind::pseudoTerminal;
      SCOPED_TRACE(std::string(c.name) + (terminal ? " on a terminal" : " on standard error"));
      Scene scene(c.input, c.output);
      const RunResult result = scene.Run({"in.txt", "out.txt", "ans.txt"}, console);
      const std::string shown = terminal ? result.terminal : result.stdErr;
      // Both statuses are light red, the comment light grey.
      EXPECT_EQ(shown, terminal ? "\x1b[91m" + c.status + "\x1b[37m" + commentLine + "\x1b[39m"
                                : c.status + commentLine);
      ExpectOnlyGlyphs(shown);
      EXPECT_EQ(result.stdOut, "");
    }
  }
}

}  // namespace
