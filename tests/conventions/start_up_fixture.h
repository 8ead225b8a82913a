// tests/conventions/start_up_fixture.h: what the start-up tests of every
// convention family begin each case with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_host.h"

// The usage header as the programs show it, UTF-8.
inline const std::string usageHeader =
    "Тестирующая программа должна вызываться со следующими параметрами: ";

// A fresh run on the fake host, started as C:\JUDGE\CHECK.EXE, with the files
// in, out and ans present (a one-vertex input, an answer "NO", an empty
// answer file).
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void Reset() {
    ResetRun();
    Host().programPath = "C:\\JUDGE\\CHECK.EXE";
    Host().AddFile("in", "1");
    Host().AddFile("out", "NO");
    Host().AddFile("ans", "");
  }
};
