// The skip notes (support/skip_note_gtest.cpp) of a GoogleTest program: a
// run that skips all it runs leaves its reasons in the directory that
// CHECKER_SKIP_NOTES names, any other run leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"

namespace {

namespace fs = std::filesystem;

// Runs the probe program once per case with a chosen test filter and set-up, then looks at the
// directory for notes. Each case has a fresh temporary directory, and env passes the settings to
// the probe. The evidence is the files found there, so the probe's own result is not looked at.
const std::string probe = SKIP_NOTE_PROBE;

TEST(SkipNotes, OnlyARunThatSkipsAllItRunsLeavesItsReasons) {
  struct Case {
    const char* name;
    const char* filter;
    const char* setUp;
    bool notesNamed;
    const char* note;  // what the one note holds; nullptr: there is none
  };
  // When the set-up skips, the note names the program; when a test skips, it names the test.
  const Case cases[] = {
      {"test_skips", "Probe.Skips", "", true,
       "Probe.Skips skipped: the test skips for two reasons\n"},
      {"set_up_skips", "Probe.Passes", "skip", true, "skip_note_probe skipped: the set-up skips\n"},
      {"set_up_skips_all", "Probe.*", "skip", true, "skip_note_probe skipped: the set-up skips\n"},
      {"another_test_passes", "Probe.Skips:Probe.Passes", "", true, nullptr},
      {"another_test_fails", "Probe.Skips:Probe.Fails", "", true, nullptr},
      {"set_up_fails", "Probe.Skips", "fail", true, nullptr},
      {"no_directory_named", "Probe.Skips", "", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string notes = dir.File("notes");
    // The variable is removed first, so that one inherited from the surrounding test run cannot
    // stand in for the case's own.
    std::vector<std::string> argv{"/usr/bin/env", "-u", "CHECKER_SKIP_NOTES",
                                  std::string("PROBE_SET_UP=") + c.setUp};
    if (c.notesNamed) argv.push_back("CHECKER_SKIP_NOTES=" + notes);
    argv.insert(argv.end(), {probe, std::string("--gtest_filter=") + c.filter});
    RunProgram(argv, dir.Path(), ConsoleKind::none);
    std::vector<fs::path> written;
    // The test does not create this directory; its absence counts as no note.
    if (fs::exists(notes)) {
      for (const auto& entry : fs::directory_iterator(notes)) written.push_back(entry.path());
    }
    if (c.note == nullptr) {
      EXPECT_TRUE(written.empty());
      continue;
    }
    // Stops here on any other count, since written[0] is read next.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].filename().string().rfind("skip_note_probe-", 0), 0u);
    std::string note;
    ASSERT_TRUE(dir.Read("notes/" + written[0].filename().string(), note));
    EXPECT_EQ(note, c.note);
  }
}

}  // namespace
