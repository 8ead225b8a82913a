// tests/support/misuse_gtest.cpp: compiled into each GoogleTest program, so
// that misuse of a test double fails the test that caused it.
#include <gtest/gtest.h>

#include "tests/support/misuse.h"

namespace {

void FailTheRunningTest(const std::string& what) { ADD_FAILURE() << what; }

// Installed before main; the hook's own pointer starts as null without any
// work, so the order of start-up does not matter.
[[maybe_unused]] const bool installed = (SetMisuseHook(FailTheRunningTest), true);

}  // namespace
