// fuzz/layout.h: how each fuzz target reads its input into a case, and how a
// case is written as an input. The targets read with it and make_seeds writes
// its seeds with it, so the two never disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/convention_model.h"

namespace fuzz_layout {

// integer_syntax_fuzz: one byte of settings, then the file's bytes.
//   bit 0: ReadInt16 instead of ReadInt32
//   bit 1: the test input's reader instead of the contestant output's
//   bits 2-3: reads of at most 1, 2 or 3 bytes (0: whole buffers)
struct IntegerSyntaxCase {
  bool sixteenBits = false;
  bool onInput = false;
  std::size_t chunk = 0;
  std::string bytes;

  friend bool operator==(const IntegerSyntaxCase&, const IntegerSyntaxCase&) = default;
};

// No case in an empty input.
inline std::optional<IntegerSyntaxCase> ReadIntegerSyntax(std::string_view data) {
  if (data.empty()) return std::nullopt;
  const auto settings = static_cast<std::uint8_t>(data[0]);
  IntegerSyntaxCase c;
  c.sixteenBits = (settings & 1) != 0;
  c.onInput = (settings & 2) != 0;
  c.chunk = (settings >> 2) & 3u;
  c.bytes = std::string(data.substr(1));
  return c;
}

inline std::string WriteIntegerSyntax(const IntegerSyntaxCase& c) {
  const unsigned settings = (c.sixteenBits ? 1u : 0u) | (c.onInput ? 2u : 0u) |
                            static_cast<unsigned>((c.chunk & 3u) << 2);
  return static_cast<char>(settings) + c.bytes;
}

// whole_run_fuzz: three bytes of settings, then the test input, "@@", and
// the contestant's output; without "@@" the output file is missing. Missing
// settings bytes count as zero.
//   byte 0, bit 0: result-file mode (a fourth argument)
//           bits 1-2: reads of at most 1, 2 or 3 bytes (0: whole buffers)
//           bit 3: the test input file is missing
//           bit 4: a read of the contestant's output fails at the offset
//           bit 5: a read of the test input fails at the offset
//           bit 6: the answer file is missing
//           bit 7: the answer file holds the contestant's output
//   byte 1: the offset of the failing read
//   byte 2, bits 0-2 and 7 (the high bit of the four): the program whose
//           start-up and report run, by its place in wholeRunPrograms
//           bits 3-4: the system fails to open one file for want of its
//           resources: 1 the test input, 2 the contestant's output (not
//           Kattis's standard input, which is never opened by name), 3 the
//           answer; 0 none
//           bits 5-6: the file the program writes is another name (a link)
//           of a file it reads: 1 the test input, 2 the contestant's output
//           (Kattis: standard input), 3 the answer; 0 none
// Under testlib and ejudge result-file mode names a report file, which the
// XML forms always have; Kattis reads the output on standard input, where a
// missing output is an empty one, and CMS takes no result file.
struct WholeRunProgram {
  std::optional<convention_model::Program> program;  // none: the checker itself
  bool xml = false;                                  // testlib and ejudge with the XML report
};
inline constexpr WholeRunProgram wholeRunPrograms[] = {
    {std::nullopt, false},
    {convention_model::Program::testlib, false},
    {convention_model::Program::testlib, true},
    {convention_model::Program::ejudge, false},
    {convention_model::Program::ejudge, true},
    {convention_model::Program::kattis, false},
    {convention_model::Program::cms, false},
    {convention_model::Program::pc2, false},
    {convention_model::Program::sio2, false},
};
inline constexpr unsigned wholeRunProgramCount = std::size(wholeRunPrograms);
static_assert(wholeRunProgramCount <= 16, "four bits of byte 2 name the program");

struct WholeRunCase {
  bool resultFile = false;
  std::size_t chunk = 0;
  bool inputMissing = false;
  bool failOutput = false;
  bool failInput = false;
  bool answerMissing = false;
  bool answerIsOutput = false;
  std::size_t failAt = 0;
  std::optional<convention_model::Program> program;
  bool xml = false;
  unsigned openFault = 0;  // 0 none, 1 input, 2 output, 3 answer
  unsigned writtenIs = 0;  // 0 none, 1 input, 2 output, 3 answer
  // The test input as given, even when the file is to be missing.
  std::string input;
  std::optional<std::string> output;

  friend bool operator==(const WholeRunCase&, const WholeRunCase&) = default;
};

inline constexpr std::string_view wholeRunSplit = "@@";

inline WholeRunCase ReadWholeRun(std::string_view data) {
  const auto settings = data.size() > 0 ? static_cast<std::uint8_t>(data[0]) : std::uint8_t{0};
  WholeRunCase c;
  c.resultFile = (settings & 1) != 0;
  c.chunk = (settings >> 1) & 3u;
  c.inputMissing = (settings & 8) != 0;
  c.failOutput = (settings & 16) != 0;
  c.failInput = (settings & 32) != 0;
  c.answerMissing = (settings & 64) != 0;
  c.answerIsOutput = (settings & 128) != 0;
  c.failAt = data.size() > 1 ? static_cast<std::uint8_t>(data[1]) : 0u;
  const unsigned program = data.size() > 2 ? static_cast<std::uint8_t>(data[2]) : 0u;
  const unsigned report = (program & 7u) | ((program >> 7) & 1u) << 3;
  c.openFault = (program >> 3) & 3u;
  c.writtenIs = (program >> 5) & 3u;
  const WholeRunProgram& chosen = wholeRunPrograms[report < wholeRunProgramCount ? report : 0u];
  c.program = chosen.program;
  c.xml = chosen.xml;
  const std::string_view rest = data.size() > 3 ? data.substr(3) : std::string_view();
  const std::size_t split = rest.find(wholeRunSplit);
  c.input = std::string(rest.substr(0, split));
  if (split != std::string_view::npos) c.output = std::string(rest.substr(split + 2));
  return c;
}

// A test input holding "@@" cannot be written: it would be read back cut.
inline std::string WriteWholeRun(const WholeRunCase& c) {
  const unsigned settings = (c.resultFile ? 1u : 0u) | static_cast<unsigned>((c.chunk & 3u) << 1) |
                            (c.inputMissing ? 8u : 0u) | (c.failOutput ? 16u : 0u) |
                            (c.failInput ? 32u : 0u) | (c.answerMissing ? 64u : 0u) |
                            (c.answerIsOutput ? 128u : 0u);
  std::string data;
  data += static_cast<char>(settings);
  data += static_cast<char>(c.failAt & 0xFFu);
  unsigned report = 0;
  while (report < wholeRunProgramCount &&
         (wholeRunPrograms[report].program != c.program || wholeRunPrograms[report].xml != c.xml))
    ++report;
  if (report >= wholeRunProgramCount) report = 0;
  data += static_cast<char>((report & 7u) | (c.openFault & 3u) << 3 | (c.writtenIs & 3u) << 5 |
                            (report >> 3 & 1u) << 7);
  data += c.input;
  if (c.output) {
    data += wholeRunSplit;
    data += *c.output;
  }
  return data;
}

}  // namespace fuzz_layout
