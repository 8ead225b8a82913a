// The explanation reads the test and the output with a reader of its own,
// which places every token by its line and column (explain/analysis.h);
// the judge reads them with checklib's. Both must take the same bytes
// alike: the judge's token tables (the integer syntax, 16-bit values), the
// blanks, byte 26 and the 255-byte limit, read by both on the fake host in
// every place of the tables and with reads of one, two, three bytes and
// whole buffers, give the same values, the same faults with the same
// token, and the places the bytes say.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "checklib/file_reader.h"
#include "checklib/run.h"
#include "explain/analysis.h"
#include "tests/checklib/token_tables.h"
#include "tests/support/cp866_text.h"
#include "tests/support/fake_host.h"

namespace {

using explain::TokenFault;

// A token as read: its value, or the fault and its place.
struct Taken {
  std::optional<std::int32_t> value;
  TokenFault fault = TokenFault::none;
  std::string token;  // of notNumber
  explain::Place at;
};

// The judge's message for a token that is no integer, cut at 255 bytes as
// its comments are.
std::string NotAnInteger(const std::string& token) {
  return Glyphs(
      (Cp866Bytes("Вместо \"") + token + Cp866Bytes("\" ожидалось целое число")).substr(0, 255));
}

// Where the token that follows these bytes starts.
explain::Place PlaceAfter(const std::string& bytes) {
  explain::Place at;
  for (const char c : bytes) {
    at.column = c == '\n' ? 1 : at.column + 1;
    at.line += c == '\n' ? 1 : 0;
  }
  return at;
}

// The judge's reading of the first integer of the bytes, as its ReadInt16,
// read on until the run ends: the fault is told by the judge's message.
Taken ByTheJudge(const std::string& bytes, std::size_t chunk) {
  ResetRun();
  Host().AddFile("in", bytes);
  Host().files["in"].chunk = chunk;
  Taken taken;
  const Outcome outcome = Observe([&] {
    outputReader.Open(ShortString("in"), roleOutput);
    taken.value = outputReader.ReadInt16();
    for (;;) outputReader.ReadInt16();
  });
  if (taken.value) return taken;
  const std::string& said = outcome.comment;
  if (said == "Неожиданный конец файла, ожидалось целое число") {
    taken.fault = TokenFault::end;
  } else if (said == "Слишком длинная строка во входном файле") {
    taken.fault = TokenFault::tooLong;
  } else if (said == token_tables::tooBig) {
    taken.fault = TokenFault::tooBig;
  } else {
    taken.fault = TokenFault::notNumber;
    taken.token = said;  // the message, held to the token's below
  }
  return taken;
}

// The explanation's reading of the same integer, at the place first, as
// the test's vertex count (the general way) or, after the prefix, as the
// second end of an edge (where the common edge line is read straight from
// the buffer). A fault at another place is a later token's.
Taken ByTheExplanation(const std::string& prefix, const std::string& bytes, std::size_t chunk,
                       const explain::Place& first) {
  ResetRun();
  Host().AddFile("in", prefix + bytes);
  Host().files["in"].chunk = chunk;
  const explain::GraphFacts graph = explain::ReadGraph("in");
  Taken taken;
  const bool edge = !prefix.empty();
  const bool atFirst = graph.faultAt.line == first.line && graph.faultAt.column == first.column;
  if (graph.fault != TokenFault::none && (atFirst || graph.fault == TokenFault::end)) {
    taken.fault = graph.fault;
    taken.token = graph.badToken;
    taken.at = graph.faultAt;
  } else if (atFirst && (edge ? graph.vertexOutOfRange : graph.countOutOfRange)) {
    taken.value = graph.badValue;
  } else if (edge) {
    // The first edge line joins vertex 1 and the value.
    taken.value = graph.selfLoop[1] != 0 ? 1 : graph.neighbours[1].at(0);
  } else {
    taken.value = graph.vertexCount;
  }
  return taken;
}

class ReaderAgreement : public ::testing::TestWithParam<std::size_t> {
 protected:
  // The token in every place of the tables, the place's text before and
  // after it, then a token that is no number, whose place shows where the
  // first one ended.
  void ExpectAlike(const std::string& token) {
    const std::vector<std::string> prefixes = {"", "100\n1 "};
    for (const token_tables::Place& place : token_tables::places) {
      for (const std::string& prefix : prefixes) {
        const std::string bytes = place.before + token + place.after + " z";
        SCOPED_TRACE(::testing::PrintToString(prefix + bytes));
        const explain::Place first = PlaceAfter(prefix + place.before);
        const Taken judge = ByTheJudge(bytes, GetParam());
        const Taken explanation = ByTheExplanation(prefix, bytes, GetParam(), first);
        if (judge.value) {
          // The explanation reads vertex numbers only within 1..100 as
          // edges, and counts within 0..100: outside, it keeps the value.
          EXPECT_EQ(explanation.value, judge.value);
          EXPECT_EQ(explanation.fault, TokenFault::none);
          continue;
        }
        EXPECT_FALSE(explanation.value.has_value());
        EXPECT_EQ(explanation.fault, judge.fault);
        if (judge.fault == TokenFault::notNumber) {
          // The judge's comment may be cut shorter still on its way out.
          EXPECT_EQ(NotAnInteger(explanation.token).substr(0, judge.token.size()), judge.token);
          EXPECT_GT(judge.token.size(), std::min<std::size_t>(explanation.token.size(), 200));
        }
        if (judge.fault != TokenFault::end) {
          EXPECT_EQ(explanation.at.line, first.line);
          EXPECT_EQ(explanation.at.column, first.column);
        }
      }
    }
  }
};

INSTANTIATE_TEST_SUITE_P(ReadSizes, ReaderAgreement, ::testing::Values(1, 2, 3, 0));

TEST_P(ReaderAgreement, OnTheIntegerSyntax) {
  for (const token_tables::IntegerToken& c : token_tables::integerSyntax) ExpectAlike(c.token);
}

TEST_P(ReaderAgreement, OnSixteenBitValues) {
  for (const token_tables::ShortToken& c : token_tables::sixteenBits) ExpectAlike(c.token);
}

// Which bytes are blanks, what a byte 26 ends, and the 255-byte limit of a
// token: a token of 255 bytes is read, one of 256 is too long.
TEST_P(ReaderAgreement, OnBlanksByte26AndTheLimit) {
  const std::string tokens[] = {
      "7\t",
      "7\v",
      "7\f",
      std::string("7\0", 2),
      "7\x1a",
      "\x1a",
      "7\x1a x",
      "\x1a 7",
      "1\x1a",
      std::string(254, '0') + "7",
      std::string(255, '0') + "7",
      std::string(255, 'x'),
      std::string(256, 'x'),
      std::string(300, '9'),
  };
  for (const std::string& token : tokens) ExpectAlike(token);
  // Nothing but blanks, or nothing before a byte 26: the end, at once.
  for (const std::string bytes : {"", " \r\n\t", "\x1a", " \x1a 5"}) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    EXPECT_EQ(ByTheJudge(bytes, GetParam()).fault, TokenFault::end);
    EXPECT_EQ(ByTheExplanation("", bytes, GetParam(), {}).fault, TokenFault::end);
    EXPECT_EQ(ByTheExplanation("100\n1 ", bytes, GetParam(), {}).fault, TokenFault::end);
  }
}

// A read that fails is a read error to both, wherever it falls.
TEST_P(ReaderAgreement, OnAFailedRead) {
  for (const std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{40}}) {
    SCOPED_TRACE(at);
    const std::string bytes = "100\n1 2\n3 4\n" + std::string(64, ' ') + "5 6\n";
    ResetRun();
    Host().AddFile("in", bytes);
    Host().files["in"].chunk = GetParam();
    Host().files["in"].failReadAt = at;
    const Outcome judge = Observe([&] {
      outputReader.Open(ShortString("in"), roleOutput);
      for (;;) outputReader.ReadInt16();
    });
    EXPECT_EQ(judge.comment, "Ошибка чтения файла");
    ResetRun();
    Host().AddFile("in", bytes);
    Host().files["in"].chunk = GetParam();
    Host().files["in"].failReadAt = at;
    EXPECT_EQ(explain::ReadGraph("in").fault, TokenFault::readError);
  }
}

}  // namespace
