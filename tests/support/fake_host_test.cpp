/*
 * Checks the fake host itself: that misuse is reported as a failure of the running test, and that
 * console calls are recorded in order. Each test resets the shared host first, since events of an
 * earlier run would otherwise remain.
 */
#include "tests/support/fake_host.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "host/console.h"
#include "host/files.h"
#include "host/process.h"
#include "host/speaker.h"

namespace {

// Misuse reaches the hook, which here fails the running test and lets it go
// on.
TEST(FakeHost, MisuseFailsTheRunningTest) {
  ResetRun();
  EXPECT_NONFATAL_FAILURE(RunToEnd([] {}), "the run did not end");
  EXPECT_NONFATAL_FAILURE(host::SoundTone(440, 30), "not the failure beep");
  // The bad handle also throws after the hook returns, so RunToEnd is needed to catch it.
  EXPECT_NONFATAL_FAILURE(RunToEnd([] { host::CloseReading(7); }),
                          "use of a file handle that is not open: 7");
}

TEST(FakeHost, ConsoleEventsInTheOrderDone) {
  ResetRun();
  RunToEnd([] {
    host::ConsoleSetColour(12);
    host::ConsoleWrite("ab", 2);
    host::SoundTone(100, 30);
    host::EndProcess(3);
  });
  EXPECT_EQ(Host().console,
            (ConsoleEvents{ColourEvent(12), TextEvent("ab"), BeepEvent(), RestoreEvent()}));
  EXPECT_EQ(Describe(Host().console), "{12}ab{beep}{restore}");
}

}  // namespace
