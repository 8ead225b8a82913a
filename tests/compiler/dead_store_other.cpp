// tests/compiler/dead_store_other.cpp
#include "tests/compiler/dead_store.h"

ShortString shortStringTarget;
LoopText loopTextTarget;

int CallThrough(const std::function<void()>& function) {
  // Exactly once: the test's main expects four calls in all.
  function();
  return 0;
}
