// The reader's cursor keeps the rules of its buffer and lookahead, and debug
// builds stop at the first step that would break one. These cases each try
// such a step on a cursor that holds "ab", a byte 26 and "c".
#include "checklib/buffer_cursor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<BufferCursor> HoldingA() {
  auto cursor = std::make_unique<BufferCursor>();
  std::memcpy(cursor->RefillSpace(),
              "ab\x1A"
              "c",
              4);
  cursor->Refilled(4);
  cursor->LoadNext([] { return false; });
  return cursor;
}

TEST(BufferCursorTest, AStepThatBreaksARuleStopsADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out";
#endif
  {
    // The case's own cursor is as described.
    const auto cursor = HoldingA();
    ASSERT_TRUE(cursor->Quick());
    ASSERT_EQ(cursor->Lookahead(), 'a');
    ASSERT_EQ(cursor->Buffered(), std::string_view("b\x1A"
                                                   "c"));
  }
  const std::vector<std::pair<std::string, std::function<void(BufferCursor&)>>> cases = {
      {"passing over the byte 26", [](BufferCursor& c) { c.Pass(2); }},
      {"passing more than is buffered", [](BufferCursor& c) { c.Pass(4); }},
      {"a quick move onto the byte 26",
       [](BufferCursor& c) { c.QuickMove(c.QuickPlace(), 2, endMarker); }},
      {"a quick move that names another byte",
       [](BufferCursor& c) { c.QuickMove(c.QuickPlace(), 1, 'x'); }},
      {"a quick move that stays in place",
       [](BufferCursor& c) { c.QuickMove(c.QuickPlace(), 0, 'a'); }},
      {"the quick way after the lookahead left the buffer",
       [](BufferCursor& c) {
         c.SetLookahead(false);
         c.QuickPlace();
       }},
      {"a refill while bytes are buffered", [](BufferCursor& c) { c.RefillSpace(); }},
      {"a refill after the data ended",
       [](BufferCursor& c) {
         c.Pass(1);
         c.LoadNext([] { return false; });
         c.RefillSpace();
       }},
  };
  for (const auto& [name, step] : cases) {
    SCOPED_TRACE(name);
    EXPECT_DEATH(step(*HoldingA()), "Assertion");
  }
}

}  // namespace
