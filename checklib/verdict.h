// checklib/verdict.h: the verdict codes and Finish, the one way a run ends.
#pragma once

#include <cstdint>

#include "checklib/short_string.h"

using Verdict = std::int8_t;

constexpr Verdict verdictOk = 0;
constexpr Verdict verdictWrongAnswer = 1;
constexpr Verdict verdictPresentationError = 2;
constexpr Verdict verdictFail = 5;
constexpr Verdict verdictPartial = 6;

// Console colour attributes of the PC text screen used for the status.
constexpr std::uint8_t colourLightGrey = 7;
constexpr std::uint8_t colourLightGreen = 10;
constexpr std::uint8_t colourLightCyan = 11;
constexpr std::uint8_t colourLightRed = 12;
constexpr std::uint8_t colourYellow = 14;

// Empty in console mode; the result file's name in result-file mode. Set by
// StartUp, cleared for good when a checker failure is entered.
extern ShortString resultFileName;

// Reports the verdict with its comment on the console or in the result file,
// closes the readers (not after a checker failure) and ends the process.
// Verdict 0 first checks that the contestant's output holds nothing more;
// verdicts 3 and 4 are invalid and become a checker failure.
[[noreturn]] void Finish(Verdict verdict, ShortString comment);
