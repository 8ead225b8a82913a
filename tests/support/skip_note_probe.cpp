// tests/support/skip_note_probe.cpp: a GoogleTest program with the skip
// notes linked in, for skip_note_e2e_test.cpp: a test that passes, one that
// skips, one that fails, and a set-up that skips or fails when PROBE_SET_UP
// is "skip" or "fail".
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ProbeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* mode = std::getenv("PROBE_SET_UP");
    const std::string setUp = mode == nullptr ? "" : mode;
    if (setUp == "skip") GTEST_SKIP() << "skip_note_probe skipped: the set-up skips";
    if (setUp == "fail") GTEST_FAIL() << "the set-up fails";
  }
};

const auto* const probeEnvironment = ::testing::AddGlobalTestEnvironment(new ProbeEnvironment);

TEST(Probe, Passes) { SUCCEED(); }

TEST(Probe, Skips) { GTEST_SKIP() << "the test skips\nfor two reasons"; }

TEST(Probe, Fails) { FAIL() << "the test fails"; }

}  // namespace
