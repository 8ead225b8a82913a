// The writer: each local header once in each part of the file, platform
// parts apart, and the definitions of the command line.
#include "tools/single_source/writer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/single_source/source_tree.h"

namespace {

using single_source::Definition;
using single_source::Refusal;
using single_source::Writer;

// Each test writes a small tree of sources, passes its units one at a time to a Writer and looks
// at the text gathered in out. The writer replaces local includes by the header's text and
// remembers what it has inlined and under which guard, so the order of the Unit calls decides
// where a header's text lands. The last test covers Definition, which turns a command-line
// definition into preprocessor lines.
TEST(Writer, InlinesEachHeaderOnceBehindAGuardOfItsOwn) {
  SourceTree tree;
  tree.Write("lib/inner.h", "#pragma once\nint inner;\n");
  tree.Write("lib/shared.h", "#pragma once\n#include \"lib/inner.h\"\n#include <vector>\n");
  tree.Write("a.cpp", "#include \"lib/shared.h\"  // the shared one\nint a;\n");
  tree.Write("b.cpp", "#include \"lib/inner.h\"\n#include \"lib/shared.h\"\nint b;\n");
  Writer w(tree.ManifestOf({}));
  w.Unit(tree.Path("a.cpp"));
  w.Unit(tree.Path("b.cpp"));
  EXPECT_EQ(w.out.str(),
            "\n// ---- a.cpp\n"
            "// -- lib/shared.h\n"
            "#ifndef CHECKER_SINGLE_SOURCE_lib_shared_h\n"
            "#define CHECKER_SINGLE_SOURCE_lib_shared_h\n"
            "// -- lib/inner.h\n"
            "#ifndef CHECKER_SINGLE_SOURCE_lib_inner_h\n"
            "#define CHECKER_SINGLE_SOURCE_lib_inner_h\n"
            "int inner;\n"
            "#endif  // CHECKER_SINGLE_SOURCE_lib_inner_h\n"
            "#include <vector>\n"
            "#endif  // CHECKER_SINGLE_SOURCE_lib_shared_h\n"
            "int a;\n"
            "\n// ---- b.cpp\n"
            "int b;\n");
  // The units themselves are recorded along with the headers, by full path.
  EXPECT_EQ(w.read, (std::set<std::string>{tree.Path("a.cpp"), tree.Path("b.cpp"),
                                           tree.Path("lib/inner.h"), tree.Path("lib/shared.h")}));
}

// A header first inlined under one guard is inlined again under another, and
// not again under the same one; one inlined outside every guard is not
// inlined again inside one.
TEST(Writer, InlinesAHeaderOnceForEachGuard) {
  SourceTree tree;
  tree.Write("common.h", "int common;\n");
  tree.Write("case.h", "int forCase;\n");
  tree.Write("main.cpp", "#include \"common.h\"\n");
  const auto guarded = [](const std::string& condition) {
    return "#if " + condition + "\n#include \"common.h\"\n#include \"case.h\"\n#endif\n";
  };
  tree.Write("x1.cpp", guarded("defined(X)"));
  tree.Write("x2.cpp", guarded("defined(X)"));
  tree.Write("y.cpp", guarded("!defined(X)"));
  // The manifest lists no units; the writer gets them one by one below, and main.cpp must come
  // first so that common.h is inlined outside every guard.
  Writer w(tree.ManifestOf({}));
  for (const char* name : {"main.cpp", "x1.cpp", "x2.cpp", "y.cpp"}) w.Unit(tree.Path(name));
  const std::string text = w.out.str();
  const auto count = [&](const std::string& what) {
    std::size_t n = 0;
    // The search resumes one character after each match, and npos ends it.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count("int common;"), 1u) << text;
  // Once in x1.cpp's guard, which x2.cpp shares, and once in y.cpp's.
  EXPECT_EQ(count("int forCase;"), 2u) << text;
  // Together with the count of two, these bounds place one copy before x2.cpp and the other after
  // y.cpp's heading, so x2.cpp has none.
  EXPECT_LT(text.find("int forCase;"), text.find("// ---- x2.cpp")) << text;
  EXPECT_GT(text.rfind("int forCase;"), text.find("// ---- y.cpp")) << text;
}

// Here unit.cpp includes loop.h, which includes unit.cpp again; the writer has to notice this and
// throw rather than recurse without end.
TEST(Writer, RefusesAUnitIncludedByItsOwnHeader) {
  SourceTree tree;
  tree.Write("loop.h", "#include \"unit.cpp\"\n");
  tree.Write("unit.cpp", "#include \"loop.h\"\n");
  Writer w(tree.ManifestOf({}));
  try {
    w.Unit(tree.Path("unit.cpp"));
    ADD_FAILURE() << "written: " << w.out.str();
  } catch (const Refusal& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              "the includes of " + tree.Path("unit.cpp") + " form a cycle");
  }
}

// A local include that names no file is refused, not left in the output as it stands.
TEST(Writer, RefusesAHeaderThatIsMissing) {
  SourceTree tree;
  tree.Write("unit.cpp", "#include \"missing.h\"\n");
  Writer w(tree.ManifestOf({}));
  EXPECT_THROW(w.Unit(tree.Path("unit.cpp")), Refusal);
}

// The #ifndef lets a value given to the compiler win. Only the first equals sign separates name
// from value, so "BASE=a=b" defines BASE as "a=b".
TEST(Definition, GivesWayToTheCompilerLine) {
  EXPECT_EQ(Definition("NDEBUG"), "#ifndef NDEBUG\n#define NDEBUG\n#endif\n");
  EXPECT_EQ(Definition("BASE=a=b"), "#ifndef BASE\n#define BASE a=b\n#endif\n");
}

}  // namespace
