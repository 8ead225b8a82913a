// Platform guards: which units have one, and what their conditions hold.
#include "tools/single_source/guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "tools/single_source/manifest.h"

namespace {

using single_source::Condition;
using single_source::GuardOf;
using single_source::Lines;
using single_source::Refusal;

// Checks two steps that work in turn: GuardOf finds the single #if that encloses a unit's body and
// hands back its line and condition text, and Condition parses such a text, lists the names it
// asks about and evaluates it for a set of defined names. A unit without such an #if yields no
// guard, while a condition that cannot be parsed is refused with an exception.
TEST(GuardOf, AWholeBodyUnderOneIf) {
  struct Case {
    std::string text;
    std::optional<std::size_t> line;  // none: no guard
    std::string condition;
  };
  const Case cases[] = {
      {"// head\n#include \"a.h\"\n\n#include <b>\n#if defined(_WIN32)  // why\nint x;\n#endif\n\n",
       4, "defined(_WIN32)"},
      {"#if A\n#ifdef B\n#endif\n#if C\n#endif\n#endif\n", 0, "A"},
      // Something before the #if, after its #endif, or no #if at all.
      {"#include \"a.h\"\nint a;\n#if A\n#endif\n", std::nullopt, ""},
      {"#if A\n#endif\nint b;\n", std::nullopt, ""},
      {"#if A\n#endif\n#if B\n#endif\n", std::nullopt, ""},
      {"#ifdef A\nint a;\n#endif\n", std::nullopt, ""},
      {"#if A\nint a;\n", std::nullopt, ""},
      {"int a;\n", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto guard = GuardOf(Lines(c.text));
    // Stops the test on a mismatch, so that below both optionals are known to be filled or both
    // empty.
    ASSERT_EQ(guard.has_value(), c.line.has_value());
    if (!guard) continue;
    EXPECT_EQ(guard->line, *c.line);
    EXPECT_EQ(guard->condition, c.condition);
  }
}

TEST(Condition, HoldsForTheNamesDefined) {
  struct Case {
    std::string text;
    std::set<std::string> defined;
    bool holds;
  };
  // The sets are chosen to tell groupings apart: with only A defined, "A || B && C" holds, but
  // read as "(A || B) && C" it would not.
  const Case cases[] = {
      {"defined(A)", {"A"}, true},
      {"defined A", {}, false},
      {"A", {"A"}, true},
      {"!defined(A)", {"A"}, false},
      {"!!A", {"A"}, true},
      {"0", {"A"}, false},
      {"1", {}, true},
      {"A && B", {"A"}, false},
      {"A && B", {"A", "B"}, true},
      {"A || B", {"B"}, true},
      {"A || B", {}, false},
      // && binds before ||, parentheses before both.
      {"A || B && C", {"A"}, true},
      {"(A || B) && C", {"A"}, false},
      {"!(A || B) && !C", {}, true},
      {"defined(__x86_64__) && !defined(_MSC_VER)", {"__x86_64__"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Condition condition(c.text, "unit.cpp");
    EXPECT_EQ(condition.Holds(c.defined), c.holds);
  }
}

TEST(Condition, NamesWhatItAsksAbout) {
  // Names under a negation or in parentheses are listed as well.
  EXPECT_EQ(Condition("defined(A) && !B || (C)", "unit.cpp").names,
            (std::set<std::string>{"A", "B", "C"}));
}

TEST(Condition, RefusesWhatItCannotRead) {
  for (const std::string text : {"A == 1", "A > 0", "2", "defined(A", "defined", "defined(1)", "(A",
                                 "A)", "A B", "A &&", "!", "", "__has_include(<x>)"}) {
    SCOPED_TRACE(text);
    try {
      // The constructor itself has to throw; getting past it means that the text was accepted.
      Condition condition(text, "unit.cpp");
      ADD_FAILURE() << "read";
    } catch (const Refusal& refusal) {
      // rfind from position 0 returns 0 only when the message starts with this text.
      EXPECT_EQ(std::string(refusal.what()).rfind("unit.cpp: cannot read the guard's condition", 0),
                0u)
          << refusal.what();
    }
  }
}

}  // namespace
