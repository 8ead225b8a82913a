// explain/judge.h: one test judged by the checker's own judge, inside this
// process, as checker-kattis judges it: the input and the answer opened by
// their names from the test's folder, the contestant's output read as a
// stream. The verdict, status and comment are the judge's; nothing here
// decides anything.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "checklib/message.h"
#include "checklib/verdict.h"

namespace explain {

// How the run ends: the tool's host ends a run by throwing this from
// host::EndProcess, so that the judge's Finish returns control to the tool.
struct RunEnded {
  int exitCode;
};

// The tool's own fault met while it judges or reads a test: what the
// system refused it (the text) and the file's name. It ends the tool, never
// as a verdict on the test.
struct SystemRefused {
  const Message* why;
  std::string name;
};

// Judges the test in the language and gives the settled judgement:
// accepted, wrong answer, presentation error or checker failure, as the
// Kattis report takes it. Paths are absolute; the answer may be absent. An
// output that cannot be opened is the judge's missing file. The working
// folder is the input's folder while the judge runs, and the one before
// afterwards. A file the system failed to open for want of its resources
// (or whose size it would not tell), which the judge ends as a checker
// failure, is the tool's fault instead: SystemRefused, naming the file, or
// the test's input when the judge had no name for it (no answer given).
Judgement JudgeTest(const std::filesystem::path& input, const std::filesystem::path& output,
                    const std::optional<std::filesystem::path>& answer, Language language);

// The status line as checker-kattis writes it (without the LF), in UTF-8.
std::string StatusLineUtf8(const Judgement& settled);

}  // namespace explain
