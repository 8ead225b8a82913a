// tests/compiler/dead_store.h: what dead_store_test.cpp needs from another
// file, so that the compiler sees neither the globals' alignment nor the
// calls' bodies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "checklib/short_string.h"

// Like ShortString, but the constructor copies the text in its own loop.
struct LoopText {
  LoopText() = default;
  explicit LoopText(std::string_view text) {
    const std::size_t count = text.size() < 255 ? text.size() : 255;
    for (std::size_t i = 0; i < count; ++i) bytes[i] = text[i];
    length = static_cast<std::uint8_t>(count);
  }
  std::string_view View() const { return {bytes, length}; }

  std::uint8_t length = 0;
  char bytes[256] = {};
};

extern ShortString shortStringTarget;
extern LoopText loopTextTarget;

// Calls the function once; 0.
int CallThrough(const std::function<void()>& function);
