// The names of anonymous namespaces: every kind of declaration at the
// namespace's level is found, and no parameter, local or member.
#include "tools/single_source/anonymous_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using single_source::AnonymousNames;
using single_source::Identifiers;
using Names = std::set<std::string>;

// Runs AnonymousNames over one-line sources and compares the whole set it returns, so a name too
// many fails a case just as a missing one does. The second test does the same for Identifiers,
// which gathers the names a text uses rather than those it declares at namespace level. Both work
// on plain strings, with no files behind them.
TEST(AnonymousNames, OfEachKindOfDeclaration) {
  struct Case {
    std::string text;
    Names names;
  };
  // Commas inside parentheses, braces or angle brackets start no new name: "a, b = f(1, 2), c{3}"
  // gives a, b and c, but not f. Enumerators of a plain enum and members of an unnamed union
  // count, since C++ puts them in the enclosing scope, while those of an enum class do not.
  const Case cases[] = {
      {"namespace { int a, b = f(1, 2), c{3}; const char* d[4]; }", {"a", "b", "c", "d"}},
      {"namespace { void F(int parameter) { int local; } int G(); }", {"F", "G"}},
      {"namespace { template <typename T> T Max(T one, T two) { return one; } }", {"Max"}},
      {"namespace { std::vector<int> list; std::pair<First, int> pair; }", {"list", "pair"}},
      {"namespace { struct S : Base { int member; void Method(); }; class C; }", {"S", "C"}},
      {"namespace { struct S s; struct [[maybe_unused]] T { int m; } t; }", {"S", "s", "T", "t"}},
      {"namespace { enum E { One, Two = Sum(1, 2), Three }; }", {"E", "One", "Two", "Three"}},
      {"namespace { enum class Scoped : int { Hidden }; }", {"Scoped"}},
      {"namespace { union { int first; long second; }; }", {"first", "second"}},
      {"namespace { using Alias = Other; typedef int Number; }", {"Alias", "Number"}},
      {"namespace { void (*handler)(int code); int (Type::*member); }",
       {"handler", "Type", "member"}},
      {"namespace { bool operator==(A a, B b); Fraction operator\"\"_f(unsigned long long); }",
       {"operator==", "operator\"\"_f"}},
      {"namespace { struct V { int operator()(int x); }; bool operator()(); }",
       {"V", "operator()"}},
      {"namespace { static_assert(sizeof(int) == 4, \"\"); constexpr int k = 1; }", {"k"}},
      {"namespace { CHECKER_MESSAGE(greeting, \"hello\"); }", {"greeting"}},
      {"namespace { extern \"C\" { int c; } }", {"c"}},
      {"namespace { namespace inner { int x; } inline namespace v1 { int y; } }",
       {"inner", "x", "v1", "y"}},
      {"namespace outer { namespace { int x; } }", {"x"}},
      {"namespace { using namespace std::chrono; }", {"using namespace std"}},
      // The digit separator does not open a character literal.
      {"namespace { int big = 1'000; int after; }", {"big", "after"}},
      // Named namespaces and the file's own level are not the anonymous one.
      {"namespace named { int x; } int y; void Z() {}", {}},
      // Macros are in force for every unit after them.
      {"#define LIMIT 10\n#define SQUARE(x) ((x) * (x))\n", {"LIMIT", "SQUARE"}},
  };
  for (const Case& c : cases) {
    // The source text is the trace, so a failure shows which case it came from.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AnonymousNames(c.text), c.names);
  }
}

// An operator's name is one entry with its symbol, "operator<", and keywords such as bool are
// kept. The exponent in 1e5 must not come out as a name, nor may w, v or u.
TEST(Identifiers, AreTheNamesOutsideLiteralsAndComments) {
  EXPECT_EQ(Identifiers("x = y.z; bool operator<(T); \"w\" 'v' // u\n1e5"),
            (Names{"x", "y", "z", "bool", "operator<", "T"}));
}

}  // namespace
