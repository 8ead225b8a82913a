// tests/support/misuse.cpp
#include "tests/support/misuse.h"

#include <cstdio>
#include <cstdlib>

namespace {

MisuseHook misuseHook = nullptr;

}  // namespace

void SetMisuseHook(MisuseHook hook) { misuseHook = hook; }

// The hook may return, so code that reports misuse must be able to go on, or throw, afterwards.
void ReportMisuse(const std::string& what) {
  if (misuseHook != nullptr) {
    misuseHook(what);
    return;
  }
  std::fprintf(stderr, "test double misused: %s\n", what.c_str());
  std::abort();
}
