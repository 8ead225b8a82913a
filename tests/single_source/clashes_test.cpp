// The clash check: a name of one unit's anonymous namespace that another unit
// of the same platform uses is refused with both units, and only such a name.
#include "tools/single_source/clashes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/single_source/source_tree.h"

namespace {

using single_source::CheckClashes;
using single_source::Refusal;

// What the check refused, one line a problem; "" when it passed.
std::string Refused(const SourceTree& tree, const std::vector<std::string>& units) {
  try {
    CheckClashes(tree.ManifestOf(units));
    return "";
  } catch (const Refusal& refusal) {
    const std::string text = refusal.what();
    const std::string head =
        "these names of anonymous namespaces (or macros) of one translation unit appear in "
        "another, and would meet them once the units share one file; rename them:\n";
    if (text.rfind(head, 0) != 0) return "other refusal: " + text;
    return text.substr(head.size()) + "\n";
  }
}

TEST(CheckClashes, FindsANameOfOneUnitInAnother) {
  SourceTree tree;
  tree.Write("lib/uses.h", "void Uses(int Helper);\n");
  tree.Write("a.cpp",
             "namespace {\nint Helper(int count) { int total = count; return total; }\n}\n");
  tree.Write("b.cpp", "int b = Helper(1);\n");
  tree.Write("lib/outer.h", "#include \"lib/uses.h\"\n");
  tree.Write("c.cpp", "#include \"lib/outer.h\"\n");
  tree.Write("d.cpp", "int count, total;  // a parameter and a local of a.cpp\n");
  EXPECT_EQ(Refused(tree, {"a.cpp", "b.cpp", "c.cpp", "d.cpp"}),
            "  \"Helper\" of a.cpp appears in b.cpp or a header it includes\n"
            "  \"Helper\" of a.cpp appears in c.cpp or a header it includes\n");
  EXPECT_EQ(Refused(tree, {"a.cpp", "d.cpp"}), "");
}

TEST(CheckClashes, FindsMacrosAndUsingDirectives) {
  SourceTree tree;
  tree.Write("macro.cpp", "#define LIMIT 10\n");
  tree.Write("user.cpp", "int limit = LIMIT;\n");
  tree.Write("directive.cpp", "namespace {\nusing namespace std;\n}\n");
  EXPECT_EQ(Refused(tree, {"macro.cpp", "user.cpp"}),
            "  \"LIMIT\" of macro.cpp appears in user.cpp or a header it includes\n");
  // A directive meets every other unit, whatever it names.
  EXPECT_EQ(Refused(tree, {"directive.cpp", "user.cpp"}),
            "  \"using namespace std\" of directive.cpp appears in user.cpp or a header it "
            "includes\n");
}

// Units whose guards exclude each other never meet; a unit under a guard that
// excludes neither meets both.
TEST(CheckClashes, UnitsMeetOnlyOnAPlatformTheyShare) {
  SourceTree tree;
  tree.Write("x.cpp", "#if defined(X) && !defined(Y)\nnamespace {\nint Pick;\n}\n#endif\n");
  tree.Write("not_x.cpp", "#if !defined(X)\nnamespace {\nint Pick;\n}\n#endif\n");
  tree.Write("y.cpp", "#if defined(Y)\nnamespace {\nint Pick;\n}\n#endif\n");
  EXPECT_EQ(Refused(tree, {"x.cpp", "not_x.cpp"}), "");
  EXPECT_EQ(Refused(tree, {"x.cpp", "not_x.cpp", "y.cpp"}),
            "  \"Pick\" of not_x.cpp appears in y.cpp or a header it includes\n"
            "  \"Pick\" of y.cpp appears in not_x.cpp or a header it includes\n");
}

TEST(CheckClashes, RefusesGuardsThatAskTooMuch) {
  SourceTree tree;
  std::string condition = "A0";
  for (int k = 1; k <= 16; ++k) condition += " || A" + std::to_string(k);
  tree.Write("wide.cpp", "#if " + condition + "\n#endif\n");
  EXPECT_EQ(Refused(tree, {"wide.cpp"}), "other refusal: the guards ask about too many names");
}

}  // namespace
