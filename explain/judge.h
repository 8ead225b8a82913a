// explain/judge.h: one test judged by the checker's own judge, inside this
// process, as checker-kattis judges it: the input and the answer opened by
// their names from the test's folder, the contestant's output read as a
// stream. The verdict, status and comment are the judge's; nothing here
// decides anything.
#pragma once

#include <filesystem>
#include <optional>

#include "checklib/message.h"
#include "checklib/verdict.h"

namespace explain {

// How the run ends: the tool's host ends a run by throwing this from
// host::EndProcess, so that the judge's Finish returns control to the tool.
struct RunEnded {
  int exitCode;
};

// Judges the test in the language and gives the settled judgement:
// accepted, wrong answer, presentation error or checker failure, as the
// Kattis report takes it. Paths are absolute; the answer may be absent. An
// output that cannot be opened is the judge's missing file. The working
// folder is the input's folder while the judge runs, and the one before
// afterwards.
Judgement JudgeTest(const std::filesystem::path& input, const std::filesystem::path& output,
                    const std::optional<std::filesystem::path>& answer, Language language);

// The status line as checker-kattis writes it (without the LF), in UTF-8.
std::string StatusLineUtf8(const Judgement& settled);

}  // namespace explain
