/*
 * Drives the shared readers over byte strings held by a fake host and checks the values, lines and
 * verdict comments that come out. OpenAs registers the bytes, sets how many of them one read may
 * return and opens the reader in a role. A read that fails ends the run, so such calls go through
 * Observe, which hands back the exit code, status and comment, or RunToEnd, which hands back the
 * exit code. Readers and host outlive a single run, so a test that starts another one calls
 * ResetRun first.
 */
#include "checklib/file_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "checklib/run.h"
#include "tests/checklib/token_tables.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"

namespace {

using namespace std::string_literals;

constexpr const char* unexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
constexpr const char* tooLong = "Слишком длинная строка во входном файле";

std::string NotAnInteger(const std::string& token) {
  return "Вместо \"" + token + "\" ожидалось целое число";
}

using token_tables::Place;
using token_tables::places;

using Read = std::int32_t (*)(FileReader&);
std::int32_t ReadInt32Of(FileReader& reader) { return Probe(reader).ReadInt32(); }
std::int32_t ReadInt16Of(FileReader& reader) { return reader.ReadInt16(); }

// Buffer edges are where readers break: every test runs with reads of one,
// two and three bytes and with whole-buffer reads.
class FileReaderTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { ResetRun(); }

  FileReader& OpenOutput(const std::string& bytes) {
    return OpenAs(outputReader, "out.txt", bytes, roleOutput);
  }
  FileReader& OpenInput(const std::string& bytes) {
    return OpenAs(inputReader, "in.txt", bytes, roleInput);
  }

  // Reads the token by `read` in every place: its value, or the presentation
  // error with the message.
  void ExpectEverywhere(const std::string& token, std::optional<std::int32_t> value,
                        const std::string& message, Read read) {
    for (const Place& place : places) {
      SCOPED_TRACE(::testing::PrintToString(token) + " " + place.name);
      ResetRun();
      FileReader& reader = OpenOutput(place.before + token + place.after);
      if (value) {
        EXPECT_EQ(read(reader), *value);
        if (place.next) {
          EXPECT_EQ(read(reader), *place.next);
        }
        // Where a next number is given, the end is not expected even after it has been read, so
        // such a place needs something more than blanks behind that number.
        EXPECT_EQ(reader.AtEndAfterBlanks(), !place.next);
      } else {
        const Outcome outcome = Observe([&] { read(reader); });
        EXPECT_EQ(outcome.exitCode, verdictPresentationError);
        EXPECT_EQ(outcome.comment, message);
      }
    }
  }

  FileReader& OpenAs(FileReader& reader, const std::string& name, const std::string& bytes,
                     ReaderRole role) {
    Host().AddFile(name, bytes);
    Host().files[name].chunk = GetParam();
    reader.Open(ShortString(name), role);
    return reader;
  }
};

INSTANTIATE_TEST_SUITE_P(ReadSizes, FileReaderTest, ::testing::Values(1, 2, 3, 0));

TEST_P(FileReaderTest, TokensOfTheIntegerSyntax) {
  for (const token_tables::IntegerToken& c : token_tables::integerSyntax) {
    ExpectEverywhere(c.token, c.value, NotAnInteger(Glyphs(c.token)), ReadInt32Of);
  }
}

TEST_P(FileReaderTest, ReadInt16TakesOnlySixteenBitValues) {
  for (const token_tables::ShortToken& c : token_tables::sixteenBits) {
    ExpectEverywhere(c.token, c.value, c.message, ReadInt16Of);
  }
}

TEST_P(FileReaderTest, LineEnds) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // CR LF is one line end, while a lone CR or LF ends a line by itself: in "ab\n\rcd" LF closes
  // "ab" and CR closes an empty line. An end after the last line opens no further line. The s
  // suffix keeps the zero byte and what follows it in the string.
  const Case cases[] = {
      {"ab\r\ncd", {"ab", "cd"}},       {"ab\rcd", {"ab", "cd"}},
      {"ab\ncd", {"ab", "cd"}},         {"ab\n\rcd", {"ab", "", "cd"}},
      {"ab\r\r\ncd", {"ab", "", "cd"}}, {"ab\r\n", {"ab"}},
      {"\n\nab", {"", "", "ab"}},       {"a\tb \x01\xFF\0c"s, {"a\tb \x01\xFF\0c"s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    ResetRun();
    FileReader& reader = OpenOutput(c.bytes);
    for (const std::string& line : c.lines) EXPECT_EQ(reader.ReadLine().View(), line);
    EXPECT_TRUE(Probe(reader).AtEnd());
    // At the end ReadLine goes on returning empty lines instead of ending the run.
    EXPECT_TRUE(reader.ReadLine().Empty());
    EXPECT_TRUE(reader.ReadLine().Empty());
  }
}

TEST_P(FileReaderTest, Byte26EndsTheData) {
  // The literal is split because \x would otherwise take the digits 5 and 6 into the same escape.
  // 34 ends at byte 26, and 56 is never read.
  FileReader& reader = OpenOutput(
      "12 34\x1A"
      "56");
  EXPECT_EQ(Probe(reader).ReadInt32(), 12);
  EXPECT_EQ(Probe(reader).ReadInt32(), 34);
  EXPECT_TRUE(reader.AtEndAfterBlanks());
  EXPECT_EQ(Observe([&] { Probe(reader).ReadInt32(); }).comment, unexpectedEnd);
}

TEST_P(FileReaderTest, EmptyFilesOfEveryKind) {
  for (const std::string bytes : {"", "\x1A",
                                  "\x1A"
                                  "12",
                                  " \r\n\t\n"}) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    ResetRun();
    FileReader& output = OpenOutput(bytes);
    EXPECT_TRUE(output.AtEndAfterBlanks());
    // AtEndAfterBlanks has consumed the blanks it passed: in the last case an unmoved reader would
    // return a line holding one space.
    EXPECT_TRUE(output.ReadLine().Empty());
    const Outcome onOutput = Observe([&] { Probe(output).ReadInt32(); });
    EXPECT_EQ(onOutput.exitCode, verdictPresentationError);
    EXPECT_EQ(onOutput.comment, unexpectedEnd);

    ResetRun();
    FileReader& input = OpenInput(bytes);
    const Outcome onInput = Observe([&] { input.ReadInt16(); });
    EXPECT_EQ(onInput.exitCode, verdictFail);
    EXPECT_EQ(onInput.comment, std::string(unexpectedEnd) + " (in.txt)");
  }
}

TEST_P(FileReaderTest, TokensAndLinesOf255BytesAreTakenAndOf256Refused) {
  const std::string bytes255(255, '7');
  FileReader& reader = OpenOutput(bytes255 + "\n" + std::string(255, 'x') + "\n");
  EXPECT_EQ(Probe(reader).ReadToken(blanks).View(), bytes255);
  // The token stops before the line end, so the rest of its line is skipped to bring ReadLine to
  // the 255 letters.
  Probe(reader).SkipLine();
  EXPECT_EQ(reader.ReadLine().View(), std::string(255, 'x'));

  // At 256 bytes the length is refused before the syntax is judged: digits and letters give the
  // same comment, and a line is refused with or without a line end behind it.
  for (const std::string& bytes : {std::string(256, '7'), std::string(256, 'x') + "\n"}) {
    ResetRun();
    FileReader& output = OpenOutput(bytes);
    EXPECT_EQ(Observe([&] { Probe(output).ReadInt32(); }).comment, tooLong);
    ResetRun();
    FileReader& line = OpenOutput(bytes);
    EXPECT_EQ(Observe([&] { line.ReadLine(); }).comment, tooLong);
  }
}

TEST_P(FileReaderTest, ErrorsAreRoutedByRole) {
  // The same malformed token: a presentation error in the contestant's
  // output, a checker failure naming the file anywhere else.
  const Outcome onOutput = Observe([&] { Probe(OpenOutput("12x")).ReadInt32(); });
  EXPECT_EQ(onOutput.exitCode, verdictPresentationError);
  EXPECT_EQ(onOutput.status, "PE Неверный формат вывода");
  EXPECT_EQ(onOutput.comment, NotAnInteger("12x"));

  // The cast role shows that being the output is what matters, not being on a list of known roles.
  for (const ReaderRole role : {roleInput, roleAnswer, static_cast<ReaderRole>(7)}) {
    ResetRun();
    const Outcome other =
        Observe([&] { Probe(OpenAs(answerReader, "ans.txt", "12x", role)).ReadInt32(); });
    EXPECT_EQ(other.exitCode, verdictFail);
    EXPECT_EQ(other.status, "ОШИБКА");
    EXPECT_EQ(other.comment, NotAnInteger("12x") + " (ans.txt)");
  }
}

TEST_P(FileReaderTest, LongBadTokenCutsTheMessageAt255Bytes) {
  // 8 bytes of lead, the token, and only 7 bytes of the closing text fit.
  const std::string token(240, 'z');
  // The cut is made on CP866 bytes, where a Cyrillic letter takes one byte and not two as in
  // UTF-8. The whole text is 8 + 240 + 23 = 271 bytes, so the last 16 are lost.
  const std::string message = Cp866Bytes(NotAnInteger(token)).substr(0, 255);
  ASSERT_EQ(message.substr(248), Cp866Bytes("\" ожида"));

  resultFileName = ShortString("result.txt");
  // With a result file the process ends with 0, and verdict 2 stands in the file instead.
  EXPECT_EQ(RunToEnd([&] { Probe(OpenOutput(token)).ReadInt32(); }), 0);
  EXPECT_EQ(Host().created["result.txt"], ".Result Number = 2\r\n.Result Description = " +
                                              Cp866Bytes("PE Неверный формат вывода") +
                                              "\r\n.Check Comments = " + message + "\r\n");

  // On the input the name suffix is lost entirely, and the console line,
  // cut at 255 bytes too, loses its last byte and its line end.
  ResetRun();
  const Outcome onInput = Observe([&] { Probe(OpenInput(token)).ReadInt32(); });
  EXPECT_EQ(onInput.exitCode, verdictFail);
  EXPECT_EQ(onInput.commentLine, Glyphs(" " + message.substr(0, 254)));
}

TEST_P(FileReaderTest, MissingFiles) {
  const Outcome outcome = Observe([&] { outputReader.Open(ShortString("gone.txt"), roleOutput); });
  EXPECT_EQ(outcome.exitCode, verdictPresentationError);
  EXPECT_EQ(outcome.comment, "Отсутствует файл gone.txt");

  ResetRun();
  // A missing input opens as an empty file, as does the directory below; for the input the run
  // fails only when a number is asked for.
  inputReader.Open(ShortString("gone.txt"), roleInput);
  EXPECT_TRUE(Probe(inputReader).AtEnd());
  const Outcome onInput = Observe([&] { inputReader.ReadInt16(); });
  EXPECT_EQ(onInput.comment, std::string(unexpectedEnd) + " (gone.txt)");

  ResetRun();
  Host().files["dir"].directory = true;
  answerReader.Open(ShortString("dir"), roleAnswer);
  EXPECT_TRUE(Probe(answerReader).AtEnd());
}

TEST_P(FileReaderTest, SizeQueryFailureIsAFailureWithoutSuffix) {
  // inputReader takes both roles: the role passed to Open counts, not the reader used. Here even
  // the output role gives a checker failure.
  for (const ReaderRole role : {roleInput, roleOutput}) {
    ResetRun();
    Host().AddFile("ro.txt", "1 2");
    Host().files["ro.txt"].failSizeQuery = true;
    const Outcome outcome = Observe([&] { inputReader.Open(ShortString("ro.txt"), role); });
    EXPECT_EQ(outcome.exitCode, verdictFail);
    EXPECT_EQ(outcome.comment, "Ошибка открытия файла ro.txt");
  }
}

TEST_P(FileReaderTest, ReadFailures) {
  for (const std::size_t at : {std::size_t{0}, std::size_t{5}}) {
    ResetRun();
    Host().AddFile("in.txt", "1 2 3 4 5");
    Host().files["in.txt"].chunk = GetParam();
    Host().files["in.txt"].failReadAt = at;
    const Outcome outcome = Observe([&] {
      inputReader.Open(ShortString("in.txt"), roleInput);
      // The loop has no exit of its own; the failing read ends the run. If the fault were missed,
      // the five numbers would run out and the comment would be the one for an unexpected end.
      for (;;) inputReader.ReadInt16();
    });
    EXPECT_EQ(outcome.exitCode, verdictFail);
    EXPECT_EQ(outcome.comment, "Ошибка чтения файла (in.txt)");
  }
}

TEST_P(FileReaderTest, ReadingPastTheEnd) {
  FileReader& reader = OpenInput("");
  // Unlike ReadLine, which returns an empty line at the end, Current ends the run there.
  const Outcome outcome = Observe([&] { Probe(reader).Current(); });
  EXPECT_EQ(outcome.exitCode, verdictFail);
  EXPECT_EQ(outcome.comment, "Чтение после конца файла (in.txt)");
}

TEST_P(FileReaderTest, BlanksSeparateIntegersAndTrailingBlanksAreTheEnd) {
  FileReader& reader = OpenOutput("\n\n1\t2\r3\r\n\r\n  4 \t\n\n\r ");
  for (int expected = 1; expected <= 4; ++expected) EXPECT_EQ(Probe(reader).ReadInt32(), expected);
  EXPECT_TRUE(reader.AtEndAfterBlanks());
}

// The bound is 200001 bytes rounded up to whole buffers, plus one. A buffer of 4096 bytes, for
// example, would allow 49 + 1 = 50 reads, where single-byte reads would need over 200000.
TEST(FileReaderBuffering, ReadsInLargePiecesNotByteByByte) {
  ResetRun();
  Host().AddFile("big.txt", std::string(200000, ' ') + "7");
  inputReader.Open(ShortString("big.txt"), roleInput);
  EXPECT_EQ(Probe(inputReader).ReadInt32(), 7);
  EXPECT_TRUE(inputReader.AtEndAfterBlanks());
  // Whole buffers, then the read that finds the end.
  EXPECT_LE(Host().reads, (200001 + FileReader::bufferSize - 1) / FileReader::bufferSize + 1);
}

}  // namespace
