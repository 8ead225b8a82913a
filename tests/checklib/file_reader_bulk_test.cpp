// The reader passes over runs of bytes that are already buffered in one go
// (blanks many bytes at a time, tokens and lines copied whole, short numbers
// parsed in place). These tests put those runs across the edges of the
// reader's buffer and of the pieces a read returns, and hold the
// reader against a plain byte-by-byte account of the same operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checklib/run.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"

namespace {

constexpr std::size_t bufferEdge = FileReader::bufferSize;
constexpr const char* unexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
constexpr const char* tooLong = "Слишком длинная строка во входном файле";
constexpr const char* tooBig = "Слишком большое число (ожидалось Integer)";

std::string Blanks(std::size_t n) {
  const char blanks[] = {' ', '\t', '\r', '\n'};
  std::string s(n, ' ');
  for (std::size_t i = 0; i < n; ++i) s[i] = blanks[(i * 5 + i / 3) % 4];
  return s;
}

// Reads of one, two and three bytes, of a few bytes, and of whole buffers.
class BulkReadingTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { ResetRun(); }

  FileReader& Open(const std::string& bytes, ReaderRole role = roleOutput) {
    ResetRun();
    Host().AddFile("f.txt", bytes);
    Host().files["f.txt"].chunk = GetParam();
    FileReader& reader = role == roleOutput ? outputReader : inputReader;
    reader.Open(ShortString("f.txt"), role);
    return reader;
  }
};

INSTANTIATE_TEST_SUITE_P(ReadSizes, BulkReadingTest, ::testing::Values(1, 2, 3, 7, 0));

TEST_P(BulkReadingTest, BlankRunsOfEveryLengthAroundTheBufferEdge) {
  for (const std::size_t length :
       {std::size_t{1}, std::size_t{2}, std::size_t{16}, std::size_t{129}, bufferEdge - 2,
        bufferEdge - 1, bufferEdge, bufferEdge + 1, 2 * bufferEdge + 5}) {
    SCOPED_TRACE(length);
    FileReader& reader = Open("7" + Blanks(length) + "42" + Blanks(length));
    EXPECT_EQ(Probe(reader).ReadInt32(), 7);
    EXPECT_EQ(Probe(reader).ReadInt32(), 42);
    EXPECT_TRUE(reader.AtEndAfterBlanks());

    // The main sequence's way: the first line, then SkipBlanks().
    FileReader& answer = Open("YES\n" + Blanks(length) + "x");
    EXPECT_EQ(answer.ReadLine().View(), "YES");
    answer.SkipBlanks();
    EXPECT_EQ(Probe(answer).Current(), 'x');
    EXPECT_FALSE(answer.AtEndAfterBlanks());
  }
}

TEST_P(BulkReadingTest, Byte26InABlankRunEndsTheDataAndNothingAfterItIsRead) {
  for (const std::size_t before : {std::size_t{0}, std::size_t{1}, std::size_t{300}, bufferEdge - 1,
                                   bufferEdge, bufferEdge + 1}) {
    SCOPED_TRACE(before);
    const std::string bytes = "YES\n" + Blanks(before) + "\x1A" + Blanks(100) + "5" +
                              std::string(3 * bufferEdge, ' ') + "junk";
    FileReader& reader = Open(bytes);
    // A read that would deliver a byte beyond the buffer holding the byte 26
    // fails: reaching it would be a fault.
    Host().files["f.txt"].failReadAt = 4 + before + 2 * bufferEdge;
    EXPECT_EQ(reader.ReadLine().View(), "YES");
    EXPECT_TRUE(reader.AtEndAfterBlanks());
    const int reads = Host().reads;
    EXPECT_TRUE(reader.AtEndAfterBlanks());
    EXPECT_EQ(Host().reads, reads);
    EXPECT_EQ(Observe([&] { Probe(reader).ReadInt32(); }).comment, unexpectedEnd);
  }
}

TEST_P(BulkReadingTest, NumbersAcrossTheBufferEdge) {
  struct Case {
    std::string token;
    std::int32_t value;
  };
  const Case cases[] = {
      {"5", 5},    {"42", 42},  {"1234567", 1234567},      {"12345678", 12345678}, {"-123", -123},
      {"+77", 77}, {"$1F", 31}, {"2147483647", INT32_MAX}, {"0000000000009", 9}};
  for (const Case& c : cases) {
    for (std::size_t shift = 0; shift <= c.token.size() + 1; ++shift) {
      SCOPED_TRACE(c.token + " starting " + std::to_string(shift) + " before the edge");
      FileReader& reader = Open(Blanks(bufferEdge - shift) + c.token + "\n" + c.token);
      EXPECT_EQ(Probe(reader).ReadInt32(), c.value);
      EXPECT_EQ(Probe(reader).ReadInt32(), c.value);
      EXPECT_TRUE(reader.AtEndAfterBlanks());
    }
  }
}

// A read that gives less than the one before leaves that one's bytes behind
// what it gave. A number at the end of the short read ends there: the quick
// way, which looks ahead for its end, must not take those bytes as its own.
TEST_P(BulkReadingTest, NumberAtTheEndOfAShortReadEndsThere) {
  const std::string first = "1 999999 " + Blanks(bufferEdge - 10) + "7";
  FileReader& reader = Open(first + " 12345");
  EXPECT_EQ(Probe(reader).ReadInt32(), 1);
  EXPECT_EQ(Probe(reader).ReadInt32(), 999999);
  EXPECT_EQ(Probe(reader).ReadInt32(), 7);
  EXPECT_EQ(Probe(reader).ReadInt32(), 12345);
  EXPECT_TRUE(reader.AtEndAfterBlanks());
}

// A number ended by the end of the file, by a byte 26 or by another byte,
// near the end of what is buffered, where the quick way has no room.
TEST_P(BulkReadingTest, NumbersAtTheEndOfTheData) {
  for (std::size_t lead = 0; lead < 20; ++lead) {
    SCOPED_TRACE(lead);
    EXPECT_EQ(Probe(Open(Blanks(lead) + "123")).ReadInt32(), 123);
    for (const std::string& rest : {std::string("4"), std::string(20, '4')}) {
      FileReader& reader = Open(Blanks(lead) + "123\x1A" + rest);
      EXPECT_EQ(Probe(reader).ReadInt32(), 123);
      EXPECT_TRUE(Probe(reader).AtEnd());
    }
    EXPECT_EQ(Observe([&] { Probe(Open(Blanks(lead) + "123x 5")).ReadInt32(); }).comment,
              "Вместо \"123x\" ожидалось целое число");
    EXPECT_EQ(Observe([&] { Open(Blanks(lead) + "123-").ReadInt16(); }).comment,
              "Вместо \"123-\" ожидалось целое число");
    EXPECT_EQ(Observe([&] { Open(Blanks(lead) + "1234567 ").ReadInt16(); }).comment, tooBig);
  }
}

TEST_P(BulkReadingTest, TokensAndLinesOf255And256BytesAcrossTheEdge) {
  for (const std::size_t lead : {bufferEdge - 300, bufferEdge - 128, bufferEdge - 1}) {
    SCOPED_TRACE(lead);
    const std::string digits255 = std::string(254, '0') + "7";
    FileReader& reader = Open(Blanks(lead) + digits255 + " " + std::string(255, 'x') + "\r\nz");
    EXPECT_EQ(Probe(reader).ReadInt32(), 7);
    Probe(reader).SkipLine();
    EXPECT_EQ(reader.ReadLine().View(), "z");

    FileReader& lines = Open(std::string(lead, 'a') + "\n" + std::string(255, 'b') + "\n");
    Probe(lines).SkipLine();
    EXPECT_EQ(lines.ReadLine().View(), std::string(255, 'b'));

    EXPECT_EQ(Observe([&] { Probe(Open(Blanks(lead) + "0" + digits255)).ReadInt32(); }).comment,
              tooLong);
    EXPECT_EQ(Observe([&] {
                FileReader& line = Open(std::string(lead, 'a') + "\n" + std::string(256, 'b'));
                Probe(line).SkipLine();
                line.ReadLine();
              }).comment,
              tooLong);
  }
}

TEST_P(BulkReadingTest, TokensStopAtByte26) {
  // A byte 26 ends the data even for a token whose stops do not hold it.
  FileReader& marked = Open(
      "abab\x1A"
      "ababc");
  EXPECT_EQ(Probe(marked).ReadToken(CharSet{'.'}).View(), "abab");
  EXPECT_TRUE(Probe(marked).AtEnd());
}

// A lookahead set by SetLookahead is not the buffered byte before the
// position: the next byte comes from the buffer, not the one before it.
TEST_P(BulkReadingTest, LookaheadSetByHandIsNotTakenFromTheBuffer) {
  FileReader& reader = Open("12 34 56" + Blanks(20));
  EXPECT_EQ(Probe(reader).ReadInt32(), 12);
  Probe(reader).Advance();
  Probe(reader).SetLookahead(false);
  EXPECT_EQ(Probe(reader).ReadInt32(), 4);
  Probe(reader).SetLookahead(false);
  EXPECT_FALSE(reader.AtEndAfterBlanks());
  EXPECT_EQ(Probe(reader).ReadInt32(), 56);
}

TEST_P(BulkReadingTest, ReadFailureInsideALongBlankRun) {
  const std::string bytes = Blanks(3 * bufferEdge) + "1";
  for (const ReaderRole role : {roleOutput, roleInput}) {
    FileReader& reader = Open(bytes, role);
    Host().files["f.txt"].failReadAt = 2 * bufferEdge + 17;
    const Outcome outcome = Observe([&] { reader.AtEndAfterBlanks(); });
    EXPECT_EQ(outcome.exitCode, verdictFail);
    EXPECT_EQ(outcome.comment,
              role == roleOutput ? "Ошибка чтения файла" : "Ошибка чтения файла (f.txt)");
  }
}

// Junk after an answer is found in what the first read brought: nothing
// more of the file is read.
TEST(BulkReading, JunkAfterTheAnswerIsFoundWithinTheFirstRead) {
  ResetRun();
  Host().AddFile("out.txt", "NO\n2\n1 3\n" + std::string(8 * bufferEdge, 'j'));
  outputReader.Open(ShortString("out.txt"), roleOutput);
  EXPECT_EQ(outputReader.ReadLine().View(), "NO");
  EXPECT_EQ(outputReader.ReadInt16(), 2);
  EXPECT_EQ(outputReader.ReadInt16(), 1);
  EXPECT_EQ(outputReader.ReadInt16(), 3);
  EXPECT_FALSE(outputReader.AtEndAfterBlanks());
  EXPECT_EQ(Host().reads, 1);
}

// The reader held against the operations done byte by byte, as they are
// described, on random files and random sequences of operations.
class ByteByByte {
 public:
  explicit ByteByByte(std::string bytes) : data(std::move(bytes)) { Load(); }

  bool AtEnd() const { return !current.has_value(); }
  unsigned char Lookahead() const { return *current; }
  void Advance() {
    ++at;
    Load();
  }
  void Skip(const CharSet& set) {
    while (!AtEnd() && set.Contains(Lookahead())) Advance();
  }
  void SkipLine() {
    while (!AtEnd() && !lineEnds.Contains(Lookahead())) Advance();
    if (!AtEnd() && Lookahead() == '\r') Advance();
    if (!AtEnd() && Lookahead() == '\n') Advance();
  }
  // The token, or none when it is too long.
  std::optional<std::string> ReadToken(const CharSet& before, const CharSet& after) {
    Skip(before);
    std::string token;
    while (!AtEnd() && !after.Contains(Lookahead())) {
      if (token.size() == 255) return std::nullopt;
      token += static_cast<char>(Lookahead());
      Advance();
    }
    return token;
  }

 private:
  void Load() {
    if (at < data.size() && data[at] != '\x1A') {
      current = static_cast<unsigned char>(data[at]);
    } else {
      current.reset();
    }
  }
  std::string data;
  std::size_t at = 0;
  std::optional<unsigned char> current;
};

// Numbers of every form between blank runs of every length, mostly short;
// now and then a token that is no number (among them digits with '/' or ':',
// the bytes next to '0' and '9') or a long token; in every other file a byte
// 26 in its last quarter.
std::string RandomFile(std::minstd_rand& random, std::size_t size) {
  const auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
  std::string bytes;
  while (bytes.size() < size) {
    const unsigned blanksKind = below(1000);
    bytes += Blanks(blanksKind < 5 ? below(70000) : blanksKind < 100 ? below(20) : 1 + below(2));
    const unsigned kind = below(10000);
    if (kind < 10) {
      bytes += "12x";
    } else if (kind < 30) {
      bytes += std::string(1 + below(300), static_cast<char>('0' + below(10)));
    } else {
      if (kind < 500) bytes += kind % 2 ? '-' : '+';
      if (kind < 1200) bytes += '$';
      const std::size_t digits = 1 + below(kind < 250 ? 12 : 3);
      // One digit in a thousand is '/' or ':'.
      for (std::size_t i = 0; i < digits; ++i)
        bytes +=
            below(1000) == 0 ? "/:"[below(2)] : "0123456789ABCDEF"[below(kind < 1200 ? 16 : 10)];
    }
  }
  if (below(2) == 0)
    bytes[bytes.size() - 1 - below(static_cast<unsigned>(bytes.size() / 4 + 1))] = '\x1A';
  return bytes;
}

TEST_P(BulkReadingTest, AgreesWithReadingByteByByte) {
  const CharSet stops{'x', ' '};
  // One file and one sequence; it stops where the run ends.
  const auto runOnce = [&](unsigned seed) {
    std::minstd_rand random(seed);
    const std::string bytes = RandomFile(random, seed % 10 == 0 ? 150000 : 1 + random() % 3000);
    FileReader& reader = Open(bytes);
    ByteByByte model(bytes);
    int step = 0;
    for (; step < 20000 && !model.AtEnd(); ++step) {
      SCOPED_TRACE(step);
      const unsigned kind = random() % 8;
      switch (kind) {
        case 0:
          model.Skip(blanks);
          EXPECT_EQ(reader.AtEndAfterBlanks(), model.AtEnd());
          break;
        case 1:
        case 2: {
          // ReadInt32; ReadInt16 takes only 16-bit values of the same syntax.
          const bool asInt = kind == 2;
          const auto read = [&] { return asInt ? reader.ReadInt16() : Probe(reader).ReadInt32(); };
          model.Skip(blanks);
          if (model.AtEnd()) {
            EXPECT_EQ(Observe([&] { read(); }).comment, unexpectedEnd);
            return;
          }
          const std::optional<std::string> token = model.ReadToken(noChars, blanks);
          std::int32_t value = 0;
          if (!token) {
            EXPECT_EQ(Observe([&] { read(); }).comment, tooLong);
            return;
          }
          if (!ParseInteger(std::string_view(*token), value)) {
            // The message is cut at 255 bytes, and its console line, with a
            // blank before it and " \r\n" after it, at 255 too.
            const std::string message = "Вместо \"" + *token + "\" ожидалось целое число";
            const std::string line = " " + Cp866Bytes(message).substr(0, 255) + " \r\n";
            EXPECT_EQ(Observe([&] { read(); }).commentLine, Glyphs(line.substr(0, 255)));
            return;
          }
          if (asInt && (value < INT16_MIN || value > INT16_MAX)) {
            EXPECT_EQ(Observe([&] { read(); }).comment, tooBig);
            return;
          }
          ASSERT_EQ(read(), value);
          break;
        }
        case 3: {
          const std::optional<std::string> line = model.ReadToken(noChars, lineEnds);
          if (!line) {
            EXPECT_EQ(Observe([&] { reader.ReadLine(); }).comment, tooLong);
            return;
          }
          model.SkipLine();
          ASSERT_EQ(reader.ReadLine().View(), *line);
          break;
        }
        case 4:
          model.SkipLine();
          Probe(reader).SkipLine();
          break;
        case 5:
          model.Skip(blanks);
          reader.SkipBlanks();
          break;
        case 6: {
          const std::optional<std::string> token = model.ReadToken(noChars, stops);
          if (!token) {
            EXPECT_EQ(Observe([&] { Probe(reader).ReadToken(stops); }).comment, tooLong);
            return;
          }
          ASSERT_EQ(Probe(reader).ReadToken(stops).View(), *token);
          break;
        }
        default:
          ASSERT_EQ(Probe(reader).Advance(), model.Lookahead());
          model.Advance();
      }
      ASSERT_EQ(Probe(reader).AtEnd(), model.AtEnd());
      if (!model.AtEnd()) {
        ASSERT_EQ(Probe(reader).Current(), model.Lookahead());
      }
    }
  };
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    runOnce(seed);
  }
}

}  // namespace
