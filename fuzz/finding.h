// fuzz/finding.h: how a fuzz target reports a broken promise: it prints what
// it saw and aborts, which the fuzzer records as a finding with its input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/fake_host.h"

namespace fuzz_support {

// Bytes shown with C escapes, so control bytes survive the log.
inline std::string Printable(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127 && b != '\\') {
      text += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      text += escaped;
    }
  }
  return text;
}

[[noreturn]] inline void Finding(const std::string& what, const std::string& expected,
                                 const std::string& actual) {
  std::fprintf(stderr, "finding: %s\n  expected: %s\n  actual:   %s\n", what.c_str(),
               Printable(expected).c_str(), Printable(actual).c_str());
  std::abort();
}

// The fake host's misuse hook: misuse is a finding like any other.
inline void AbortOnMisuse(const std::string& what) {
  std::fprintf(stderr, "finding: test double misused: %s\n", what.c_str());
  std::abort();
}

inline void Require(bool holds, const char* what) {
  if (!holds) Finding(what, "true", "false");
}

inline void RequireEqual(const std::string& expected, const std::string& actual, const char* what) {
  if (expected != actual) Finding(what, expected, actual);
}

inline void RequireEqual(const ConsoleEvents& expected, const ConsoleEvents& actual,
                         const char* what) {
  if (expected != actual) Finding(what, Describe(expected), Describe(actual));
}

inline void RequireEqual(long expected, long actual, const char* what) {
  if (expected != actual) Finding(what, std::to_string(expected), std::to_string(actual));
}

}  // namespace fuzz_support
