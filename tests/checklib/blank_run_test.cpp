#include "checklib/blank_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if CHECKER_BLANK_RUN_X86
#include "checklib/blank_run_x86.h"
#endif

namespace {

struct Form {
  const char* name;
  std::size_t (*run)(const char*, std::size_t);
};

// Every form this build and this processor can run.
std::vector<Form> Forms() {
  std::vector<Form> forms = {{"chosen", BlankRun}, {"words", BlankRunWords}};
#if CHECKER_BLANK_RUN_X86
  forms.push_back({"sse2", BlankRunSse2});
  if (HasAvx2()) forms.push_back({"avx2", BlankRunAvx2});
#endif
  return forms;
}

bool IsBlank(unsigned char c) { return c == 9 || c == 10 || c == 13 || c == 32; }

// A mix of the four blanks, different at every place.
std::string Blanks(std::size_t n) {
  const char blanks[] = {' ', '\t', '\r', '\n'};
  std::string s(n, ' ');
  for (std::size_t i = 0; i < n; ++i) s[i] = blanks[(i * 7 + i / 5) % 4];
  return s;
}

// Every byte value, put after runs of every length up to past several
// vector widths, at every alignment of the start: the vector forms test 16,
// 32, 64 and 128 bytes at a time, and a wrong lane or a bit trick that
// mistakes a byte near a blank (TAB | 128, space | 4, 26) shows here.
TEST(BlankRun, StopsAtTheFirstByteThatIsNotABlank) {
  for (const Form& form : Forms()) {
    SCOPED_TRACE(form.name);
    for (std::size_t align = 0; align < 8; ++align) {
      for (std::size_t length = 0; length <= 300; length += (length < 140 ? 1 : 23)) {
        std::string bytes = std::string(align, 'x') + Blanks(length) + '?' + Blanks(40);
        for (int value = 0; value < 256; ++value) {
          bytes[align + length] = static_cast<char>(value);
          const std::size_t expected =
              IsBlank(static_cast<unsigned char>(value)) ? length + 1 + 40 : length;
          ASSERT_EQ(form.run(bytes.data() + align, bytes.size() - align), expected)
              << "align " << align << ", length " << length << ", byte " << value;
        }
      }
    }
  }
}

// The count bounds the scan: nothing past it is looked at or counted.
TEST(BlankRun, NeverLooksPastTheCount) {
  const std::string bytes = Blanks(1000);
  for (const Form& form : Forms()) {
    SCOPED_TRACE(form.name);
    for (const std::size_t count : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 127u, 128u, 129u, 999u}) {
      EXPECT_EQ(form.run(bytes.data(), count), count);
    }
  }
}

// Each blank alone in long runs, each stopped by a byte 26 in the middle.
TEST(BlankRun, EachBlankAloneAndByte26InTheMiddle) {
  for (const Form& form : Forms()) {
    SCOPED_TRACE(form.name);
    for (const char blank : {' ', '\t', '\r', '\n'}) {
      std::string bytes(5000, blank);
      EXPECT_EQ(form.run(bytes.data(), bytes.size()), bytes.size());
      bytes[3333] = '\x1A';
      EXPECT_EQ(form.run(bytes.data(), bytes.size()), 3333u);
    }
  }
}

}  // namespace
