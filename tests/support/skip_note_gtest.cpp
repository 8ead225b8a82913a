// tests/support/skip_note_gtest.cpp: compiled into each GoogleTest program,
// so that a CTest run says why a test was skipped. CTest lists a skipped test
// by name only, and prints no output of it even with --output-on-failure.
// When a run of this program skips all it was to run (the one test that CTest
// picked, or every test because the program's set-up skipped), it writes the
// reasons to a file of its own in the directory that CHECKER_SKIP_NOTES
// names, one line per test: "<suite>.<test> skipped: <message>", or the
// message of the set-up's skip, which says itself what is skipped. The CTest
// run empties that directory before the tests and prints what is in it after
// them (skip_notes.cmake). Without the variable nothing is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>  // program_invocation_short_name
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The messages of the skips in a result, on one line each.
std::vector<std::string> SkipMessages(const testing::TestResult& result) {
  std::vector<std::string> messages;
  for (int i = 0; i < result.total_part_count(); ++i) {
    const testing::TestPartResult& part = result.GetTestPartResult(i);
    if (!part.skipped()) continue;
    std::string message = part.message();
    for (char& c : message) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    messages.push_back(message);
  }
  return messages;
}

class SkipNotes : public testing::EmptyTestEventListener {
  void OnTestProgramEnd(const testing::UnitTest& unit) override {
    const char* directory = std::getenv("CHECKER_SKIP_NOTES");
    if (directory == nullptr || *directory == '\0') return;
    // A failure anywhere, its set-up's included, fails the run.
    if (unit.Failed()) return;
    // A skip in the program's set-up: then no test has run (and each counts
    // as passed).
    std::vector<std::string> lines = SkipMessages(unit.ad_hoc_test_result());
    if (lines.empty() && unit.successful_test_count() != 0) return;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *unit.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (!test.should_run() || !test.result()->Skipped()) continue;
        for (const std::string& message : SkipMessages(*test.result())) {
          lines.push_back(std::string(suite.name()) + "." + test.name() + " skipped: " + message);
        }
      }
    }
    if (lines.empty()) return;
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    // CTest runs tests at the same time: each run has a file of its own.
    std::ofstream note(fs::path(directory) / (std::string(program_invocation_short_name) + "-" +
                                              std::to_string(getpid())));
    for (const std::string& line : lines) note << line << '\n';
  }
};

// Installed before main, as the misuse hook is (misuse_gtest.cpp).
[[maybe_unused]] const bool installed =
    (testing::UnitTest::GetInstance()->listeners().Append(new SkipNotes), true);

}  // namespace
