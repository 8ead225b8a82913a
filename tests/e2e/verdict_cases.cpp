// tests/e2e/verdict_cases.cpp
#include "tests/e2e/verdict_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tests/support/cp866_text.h"

namespace {

// Supplies a table of checker runs and the checks that carry one out. A check calls the host's
// CheckerRun on a directory of files, fresh from a case or stored as an example, and compares exit
// code, streams and files with what is expected. With three names the exit code is the verdict and
// the text goes to standard error; with a fourth, the verdict goes into that file and the exit
// code is 0, except that a failure, 5, is still reported the first way. ConsoleText and
// ResultFileBytes derive the expected text from a case.
const std::string ok = "ok";
const std::string wa = "WA Неверный ответ";
const std::string pe = "PE Неверный формат вывода";
const std::string fail = "ОШИБКА";
const std::string extra = "Лишняя информация в выходном файле";
const std::string unexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
const std::string bothSides = "В ответе есть вершины из пересечения долей";
const std::string notInGraph = "В ответе есть вершины не принадлежащие графу";

// The first number is the vertex count, each pair after it an edge. An odd cycle cannot be split
// into two sides, so YES alone is the right answer.
const std::string triangle = "3\n1 2\n2 3\n3 1\n";
// Vertices 1 and 3 face 2, so the right answer is NO, the count 2 and the list 1 3.
const std::string path = "3\n1 2\n2 3\n";
// Components ({1, 2}, {3}) and ({4}, {5}): three vertices are expected.
const std::string twoParts = "5\n1 3\n2 3\n4 5\n";

// The numbers from first to last, each followed by a space.
std::string Numbers(int first, int last) {
  std::string text;
  for (int v = first; v <= last; ++v) text += std::to_string(v) + " ";
  return text;
}

// 100 vertices, the ends of the vertex range. With the edge 99-100:
// components {1} to {98} and ({99}, {100}), 99 vertices expected. With the
// edges 98-99 and 99-100: ({98, 100}, {99}) and 1 to 97 alone. With 1-2:
// ({1}, {2}) and 3 to 100 alone.
const std::string edge99To100 = "100\n99 100\n";
const std::string path98To100 = "100\n98 99\n99 100\n";
const std::string edge1To2 = "100\n1 2\n";

// Expected counts add up the larger side of each component: path gives 2, twoParts 2 + 1 = 3.
// Either side will do when both are equal, as in the equal_sides cases. Status and verdict go
// together: ok with 0, wa with 1, pe with 2 and fail with 5.
std::vector<VerdictCase> MakeCases() {
  // Some cases fix which check comes first: both_sides_before_outside lists 1 2 7 for 4 vertices
  // and must be told of the two sides, not of 7. In edge_end_above_count the edge 2-100 passes
  // with 3 vertices, and the count stays 1 + 1 = 2, as vertex 100 is not counted. first_line_255
  // expects a comment cut to 255 bytes, the quote and 254 letters, while one letter more makes the
  // line too long.
  return {
      {"conflict_yes", triangle, "YES\n", 0, ok, ""},
      {"conflict_yes_blanks", triangle, "YES\r\n \t\r\n\n", 0, ok, ""},
      {"conflict_yes_no_line_end", "1\n1 1", "YES", 0, ok, ""},
      {"conflict_yes_byte26", triangle,
       "YES\n\x1A"
       "anything",
       0, ok, ""},
      // Byte 26 ends the data at once, even on the first line: what follows
      // it, a count included, is never read.
      {"conflict_yes_byte26_on_line", triangle,
       "YES\x1A"
       "\n3\n1 2 3\n",
       0, ok, ""},
      {"conflict_yes_extra", triangle, "YES\n1\n", 2, pe, extra},
      {"conflict_lower_case", triangle, "yes\n", 1, wa, "\"yes\" вместо \"YES\""},
      {"conflict_leading_space", triangle, " YES\n", 1, wa, "\" YES\" вместо \"YES\""},
      {"conflict_trailing_space", triangle, "YES \n", 1, wa, "\"YES \" вместо \"YES\""},
      {"conflict_full_stop", triangle, "YES.\n", 1, wa, "\"YES.\" вместо \"YES\""},
      {"conflict_empty_output", triangle, "", 1, wa, "\"\" вместо \"YES\""},
      {"conflict_no", triangle, "NO\n3\n1 2 3\n", 1, wa, "\"NO\" вместо \"YES\""},
      {"two_colourable_yes", path, "YES\n", 1, wa, "\"YES\" вместо \"NO\""},
      {"count_on_first_line", path, "NO 2\n1 3\n", 1, wa, "\"NO 2\" вместо \"NO\""},
      {"path_accepted", path, "NO\n2\n1 3\n", 0, ok, ""},
      {"path_spread_over_lines", path, "NO\r\n\r\n2\t3\n\n1 \r\n", 0, ok, ""},
      {"zero_vertices", "0\n", "NO\n0\n", 0, ok, ""},
      {"zero_vertices_no_count", "0\n", "NO\n", 2, pe, unexpectedEnd},
      {"negative_count", path, "NO\n-2\n", 1, wa, "Неверное количество вершин -2 вместо 2"},
      {"wrong_count", twoParts, "NO\n2\n1 2\n", 1, wa, "Неверное количество вершин 2 вместо 3"},
      {"equal_sides_first", "2\n1 2\n", "NO\n1\n1\n", 0, ok, ""},
      {"equal_sides_second", "2\n1 2\n", "NO\n1\n2\n", 0, ok, ""},
      {"two_parts_124", twoParts, "NO\n3\n1 2 4\n", 0, ok, ""},
      {"two_parts_125", twoParts, "NO\n3\n1 2 5\n", 0, ok, ""},
      {"two_parts_345", twoParts, "NO\n3\n3 4 5\n", 1, wa, bothSides},
      {"two_parts_123", twoParts, "NO\n3\n1 2 3\n", 1, wa, bothSides},
      {"vertex_100_chosen", edge99To100, "NO\n99\n" + Numbers(1, 98) + "100\n", 0, ok, ""},
      {"vertex_100_on_side_0_chosen", path98To100, "NO\n99\n" + Numbers(1, 98) + "100\n", 0, ok,
       ""},
      {"vertex_1_chosen", edge1To2, "NO\n99\n" + Numbers(1, 1) + Numbers(3, 100), 0, ok, ""},
      {"both_sides_with_100_on_side_1", edge99To100, "NO\n99\n" + Numbers(1, 97) + "99 100\n", 1,
       wa, bothSides},
      {"both_sides_with_100_on_side_0", path98To100, "NO\n99\n" + Numbers(1, 97) + "99 100\n", 1,
       wa, bothSides},
      {"both_sides_with_1", edge1To2, "NO\n99\n" + Numbers(1, 99), 1, wa, bothSides},
      {"both_sides_before_outside", "4\n1 2\n", "NO\n3\n1 2 7\n", 1, wa, bothSides},
      {"listed_0", twoParts, "NO\n3\n1 0 4\n", 1, wa, notInGraph},
      {"listed_101", twoParts, "NO\n3\n1 2 101\n", 1, wa, notInGraph},
      {"listed_150", twoParts, "NO\n3\n150 2 4\n", 1, wa, notInGraph},
      {"listed_300", twoParts, "NO\n3\n1 300 4\n", 1, wa, notInGraph},
      {"listed_minus_1", twoParts, "NO\n3\n1 2 -1\n", 1, wa, notInGraph},
      {"listed_above_vertex_count", twoParts, "NO\n3\n1 2 6\n", 1, wa, notInGraph},
      {"listed_above_32767", twoParts, "NO\n3\n1 2 32768\n", 2, pe,
       "Слишком большое число (ожидалось Integer)"},
      {"listed_not_a_number", twoParts, "NO\n3\n1 2 4x\n", 2, pe,
       "Вместо \"4x\" ожидалось целое число"},
      // Followed by enough bytes for the numbers to be parsed in place.
      {"listed_above_32767_then_blanks", "3\n1 2\n", "NO\n2\n40000 3" + std::string(20, ' ') + "\n",
       2, pe, "Слишком большое число (ожидалось Integer)"},
      {"listed_not_a_number_then_more", twoParts, "NO\n3\n1 4x 2 5 6 7 8 9\n", 2, pe,
       "Вместо \"4x\" ожидалось целое число"},
      // Quoted in the comment: markup for a log or a web page, and control
      // bytes, which only ever show as their glyphs.
      {"listed_markup", twoParts, "NO\n3\n1 2 &<>\"'x\n", 2, pe,
       "Вместо \"&<>\"'x\" ожидалось целое число"},
      {"listed_control_bytes", twoParts, "NO\n3\n1 2 \x01\x1b[31m\x7f\n", 2, pe,
       "Вместо \"☺←[31m⌂\" ожидалось целое число"},
      // Glyphs that CMS refuses in what it reads (U+00A0, U+00B0, U+00B7,
      // U+00A4), in the first line and in a token.
      {"conflict_latin1_signs", triangle, "\xfdYES\xff\n", 1, wa, "\"¤YES\u00a0\" вместо \"YES\""},
      {"listed_latin1_signs", twoParts, "NO\n3\n1 2 \xff\xf8\xfa\xfd\n", 2, pe,
       "Вместо \"\u00a0°·¤\" ожидалось целое число"},
      {"short_list", twoParts, "NO\n3\n1 2\n", 2, pe, unexpectedEnd},
      {"long_list", twoParts, "NO\n3\n1 2 4 5\n", 2, pe, extra},
      {"listed_twice", twoParts, "NO\n3\n1 1 4\n", 1, wa, "Вершина 1 указана в ответе дважды"},
      {"listed_twice_lone_vertex", "3\n1 2\n", "NO\n2\n1 1\n", 1, wa,
       "Вершина 1 указана в ответе дважды"},
      {"first_line_255", path, std::string(255, 'N') + "\n", 1, wa, "\"" + std::string(254, 'N')},
      {"first_line_256", path, std::string(256, 'N') + "\n", 2, pe,
       "Слишком длинная строка во входном файле"},
      {"missing_output", path, std::nullopt, 2, pe, "Отсутствует файл out.txt"},
      {"missing_input", std::nullopt, "NO\n", 5, fail, unexpectedEnd + " (in.txt)"},
      {"empty_input", "", "YES\n", 5, fail, unexpectedEnd + " (in.txt)"},
      {"odd_number_of_ends", "3\n1 2\n3\n", "NO\n", 5, fail, unexpectedEnd + " (in.txt)"},
      {"malformed_input", "3\n1 two\n", "NO\n", 5, fail,
       "Вместо \"two\" ожидалось целое число (in.txt)"},
      {"too_many_vertices", "101\n", "NO\n", 5, fail,
       "Число вершин 101 вне диапазона 0..100 (in.txt)"},
      {"negative_vertex_count", "-3\n", "NO\n", 5, fail,
       "Число вершин -3 вне диапазона 0..100 (in.txt)"},
      {"edge_end_zero", "3\n0 1\n", "NO\n", 5, fail,
       "Номер вершины 0 вне диапазона 1..100 (in.txt)"},
      {"edge_end_101", "3\n1 101\n", "NO\n", 5, fail,
       "Номер вершины 101 вне диапазона 1..100 (in.txt)"},
      {"edge_end_above_count", "3\n1 2\n2 100\n", "NO\n2\n1 3\n", 0, ok, ""},
  };
}

}  // namespace

const std::vector<VerdictCase>& VerdictCases() {
  // Built at the first call and kept, so the reference stays valid. The cases copy the constants
  // above, so that first call must come after this file's constants are initialised.
  static const std::vector<VerdictCase> cases = MakeCases();
  return cases;
}

// The cut is made on CP866 bytes, one to a character, so it cannot split a letter, and the status
// is not counted in it. An empty comment gives ok, two spaces, CR LF. With the 255-byte comment of
// first_line_255 the leading space takes one place, so the comment's last byte and the closing
// space, CR and LF all fall off.
std::string ConsoleText(const VerdictCase& c) {
  // The comment line is one 255-byte text: space, comment, space, CR, LF.
  const std::string line = (" " + Cp866Bytes(c.comment) + " \r\n").substr(0, 255);
  return c.status + Glyphs(line);
}

std::string ResultFileBytes(const VerdictCase& c) {
  // Here the cut covers the comment by itself, so a 255-byte comment stays whole and CR LF still
  // follows, unlike on the console.
  return ".Result Number = " + std::to_string(c.verdict) +
         "\r\n.Result Description = " + Cp866Bytes(c.status) +
         "\r\n.Check Comments = " + Cp866Bytes(c.comment).substr(0, 255) + "\r\n";
}

CaseFiles::CaseFiles(const VerdictCase& c) {
  // No value leaves the file out, while an empty string makes an empty file; missing_input and
  // empty_input depend on that difference.
  if (c.input) dir.Write("in.txt", *c.input);
  if (c.output) dir.Write("out.txt", *c.output);
  dir.Write("ans.txt", "");
}

void ExpectConsoleMode(const VerdictCase& c, const CheckerRun& run) {
  const CaseFiles files(c);
  const RunResult result = run({"in.txt", "out.txt", "ans.txt"}, files.dir.Path());
  EXPECT_EQ(result.exitCode, c.verdict);
  EXPECT_EQ(result.stdErr, ConsoleText(c));
  EXPECT_EQ(result.stdOut, "");
}

void ExpectResultFileMode(const VerdictCase& c, const CheckerRun& run) {
  const CaseFiles files(c);
  // Longer than any result: written over from its start, the file must then
  // be cut to the new text.
  std::string earlier;
  // 9 bytes 100 times make 900, against at most 255 bytes of comment in a result, so leftovers of
  // the old text would show in the comparison.
  for (int i = 0; i < 100; ++i) earlier += "earlier\r\n";
  files.dir.Write("result.txt", earlier);
  const RunResult result = run({"in.txt", "out.txt", "ans.txt", "result.txt"}, files.dir.Path());
  std::string written;
  ASSERT_TRUE(files.dir.Read("result.txt", written));
  EXPECT_EQ(result.stdOut, "");
  // A failure must leave the result file alone and report as if no fourth name were given; for the
  // other verdicts the exit code is 0 even when the answer is wrong.
  if (c.verdict == 5) {
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.stdErr, ConsoleText(c));
    EXPECT_EQ(written, earlier);
  } else {
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.stdErr, "");
    EXPECT_EQ(written, ResultFileBytes(c));
  }
}

void ExpectFolderAsOutputIsAMissingFile(const CheckerRun& run) {
  // The files themselves would be accepted, so a verdict of 2 can come only from the name ".",
  // which is the directory they lie in.
  const CaseFiles files(VerdictCase{"accepted", "3\n1 2\n2 3\n", "NO\n2\n1 3\n", 0, "ok", ""});
  const RunResult result = run({"in.txt", ".", "ans.txt"}, files.dir.Path());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.stdErr, "PE Неверный формат вывода Отсутствует файл . \r\n");
  EXPECT_EQ(result.stdOut, "");
}

void ExpectExamples(const std::string& examplesDir, const CheckerRun& run) {
  std::size_t examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examplesDir)) {
    if (!entry.is_directory()) continue;
    ++examples;
    const std::string dir = entry.path().string();
    SCOPED_TRACE(dir);
    std::ifstream console(dir + "/expected-console.txt", std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(console),
                               std::istreambuf_iterator<char>()};
    // The exit code is stored with the example, one number.
    std::ifstream code(dir + "/expected-exit-code.txt");
    int exitCode = -1;
    ASSERT_TRUE(code >> exitCode) << "no exit code in expected-exit-code.txt";
    const RunResult result = run({"input.txt", "output.txt", "answer.txt"}, dir);
    EXPECT_EQ(result.exitCode, exitCode);
    EXPECT_EQ(result.stdErr, expected);

    // A directory of its own keeps the result out of the examples and starts without a result.txt,
    // so hasFile shows whether this run made one.
    const TempDir resultDir;
    const RunResult written =
        run({"input.txt", "output.txt", "answer.txt", resultDir.File("result.txt")}, dir);
    std::string bytes;
    const bool hasFile = resultDir.Read("result.txt", bytes);
    if (exitCode == 5) {
      EXPECT_EQ(written.exitCode, 5);
      EXPECT_EQ(written.stdErr, expected);
      EXPECT_FALSE(hasFile);
    } else {
      EXPECT_EQ(written.exitCode, 0);
      EXPECT_EQ(written.stdErr, "");
      EXPECT_TRUE(hasFile && !bytes.empty());
    }
  }
  // Without a minimum, an empty folder would pass with nothing run.
  EXPECT_GE(examples, 10u);
}

namespace {

// Every regular file of the directory with its bytes.
std::map<std::string, std::string> FileBytes(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // files[name] makes the entry before Read fills it, so a file that cannot be opened still
    // counts, with empty bytes.
    dir.Read(name, files[name]);
  }
  return files;
}

}  // namespace

// Makes seven calls, three with three names and four with four, moving the byte from name to name.
// Each starts from fresh files and compares the directory before and after, so a host that cut a
// name at the byte and touched another file would be noticed.
void ExpectNamesHoldingByte(char byte, bool refused, const std::string& usage,
                            const CheckerRun& run) {
  const VerdictCase accepted{"accepted", path, "NO\n2\n1 3\n", 0, ok, ""};
  const std::vector<std::string> names{"in.txt", "out.txt", "ans.txt", "result.txt"};
  for (const std::size_t count : {std::size_t{3}, std::size_t{4}}) {
    for (std::size_t place = 0; place < count; ++place) {
      std::vector<std::string> args(names.begin(), names.begin() + static_cast<long>(count));
      args[place] = std::string("my") + byte + names[place];
      // Going through unsigned char prints byte 0xFF as 255, not as -1 where char is signed.
      SCOPED_TRACE(std::to_string(count) + " names, byte " +
                   std::to_string(static_cast<unsigned char>(byte)) + " in " + args[place]);
      const CaseFiles files(accepted);
      files.dir.Write("result.txt", "earlier\r\n");
      // The three files to be read get a copy under the changed name. A changed result name gets
      // none, so a call that is not refused has to create that file.
      if (place < 3) {
        std::string bytes;
        files.dir.Read(names[place], bytes);
        files.dir.Write(args[place], bytes);
      }
      auto before = FileBytes(files.dir);
      const RunResult result = run(args, files.dir.Path());
      EXPECT_FALSE(result.timedOut);
      EXPECT_EQ(result.stdOut, "");
      auto after = FileBytes(files.dir);
      if (refused) {
        EXPECT_EQ(result.exitCode, 5);
        EXPECT_EQ(result.stdErr, usage);
      } else if (count == 3) {
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.stdErr, ConsoleText(accepted));
      } else {
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.stdErr, "");
        EXPECT_EQ(after[args[3]], ResultFileBytes(accepted));
        // The result file is meant to change, so it leaves both maps once checked. Under a changed
        // name it is absent from before, where the erase does nothing.
        before.erase(args[3]);
        after.erase(args[3]);
      }
      // After a refused call this covers result.txt as well; otherwise it shows that no file but
      // the named result changed, appeared or went.
      EXPECT_EQ(after, before);
    }
  }
}
