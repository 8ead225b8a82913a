// tests/docs/message_list.cpp: lists every Message of the product libraries,
// one a line: its Russian text (UTF-8), a TAB, its English text.
#include <cstdio>

#include "tests/docs/message_registry.h"

int main() {
  for (const MessageTexts& text : RegisteredMessages()) {
    std::printf("%s\t%s\n", text.russian.c_str(), text.english.c_str());
  }
  return 0;
}
