// tests/compiler/dead_store_test.cpp: a 257-byte text built in a temporary
// and copied into a global defined in another file, between two calls
// through std::function, must arrive whole. GCC 12.2's RTL dead-store
// elimination breaks this: the copy's source address is computed from the
// global's misalignment, alias analysis takes the copy's read as based on
// the global, and since the temporary's stack slot is reused by the second
// std::function, the stores of the text's last bytes are deleted as dead.
// The length arrives, bytes 8 to 14 hold stale stack data. Built with the
// project's flags, which turn the pass off (-fno-dse); without them the
// ShortString case fails at -O3 and the loop case at -O2 and -O3.
#include "tests/compiler/dead_store.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view text = "result.txt";

bool CopyShortString(int& calls) {
  if (CallThrough([&] { ++calls; }) != 0) return false;
  shortStringTarget = ShortString(text);
  if (CallThrough([&] { ++calls; }) != 0) return false;
  return shortStringTarget.View() == text;
}

bool CopyLoopText(int& calls) {
  if (CallThrough([&] { ++calls; }) != 0) return false;
  loopTextTarget = LoopText(text);
  if (CallThrough([&] { ++calls; }) != 0) return false;
  return loopTextTarget.View() == text;
}

bool Report(const char* what, bool arrived, std::string_view seen) {
  std::printf("%s: ", what);
  for (const char c : seen) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127) {
      std::printf("%c", c);
    } else {
      std::printf("\\x%02x", b);
    }
  }
  std::printf(" (%s)\n", arrived ? "whole" : "bytes lost");
  return arrived;
}

}  // namespace

int main() {
  int calls = 0;
  const bool shortStringWhole = CopyShortString(calls);
  const bool loopTextWhole = CopyLoopText(calls);
  // Both are reported, whichever fails.
  const bool shortStringShown = Report("ShortString", shortStringWhole, shortStringTarget.View());
  const bool loopTextShown =
      Report("loop in the constructor", loopTextWhole, loopTextTarget.View());
  const bool whole = shortStringShown && loopTextShown;
  return whole && calls == 4 ? 0 : 1;
}
