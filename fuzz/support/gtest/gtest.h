// fuzz/support/gtest/gtest.h: the few test macros the fake host uses, for the
// fuzz targets, which run without a test framework. Any failed expectation
// prints what failed and aborts, so the fuzzer records it as a finding.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace fuzz_support {

class FailureReport {
 public:
  FailureReport(const char* file, int line, const char* what) {
    text << file << ':' << line << ": " << what << ' ';
  }
  FailureReport(const FailureReport&) = delete;
  FailureReport& operator=(const FailureReport&) = delete;
  [[noreturn]] ~FailureReport() {
    std::fprintf(stderr, "%s\n", text.str().c_str());
    std::abort();
  }
  template <typename T>
  FailureReport& operator<<(const T& value) {
    text << value;
    return *this;
  }

 private:
  std::ostringstream text;
};

}  // namespace fuzz_support

#define FUZZ_SUPPORT_CHECK(condition, what) \
  if (condition) {                          \
  } else                                    \
    ::fuzz_support::FailureReport(__FILE__, __LINE__, what)

#define ADD_FAILURE() FUZZ_SUPPORT_CHECK(false, "failure")
#define EXPECT_TRUE(c) FUZZ_SUPPORT_CHECK((c), "expected true: " #c)
#define EXPECT_EQ(a, b) FUZZ_SUPPORT_CHECK((a) == (b), "expected " #a " == " #b)
#define EXPECT_GE(a, b) FUZZ_SUPPORT_CHECK((a) >= (b), "expected " #a " >= " #b)
