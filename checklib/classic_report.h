// checklib/classic_report.h: the verdict on the text console in colour, or in
// a result file of three lines; the report in force unless a program selects
// another.
//
// Console mode (no result file name): the status text in its colour, then in
// light grey a space, the comment, a space and CR LF, cut to 255 bytes; the
// exit code is the verdict's 8-bit pattern. Result-file mode: nothing on the
// console; ".Result Number = ", ".Result Description = " and
// ".Check Comments = " lines ended by CR LF; exit code 0. A checker failure
// (verdicts 3, 4 and 5, or a result file that cannot be created, written or
// closed, or that Finish refused) is always shown on the console, light red "ОШИБКА" with a 100 Hz
// beep of 30 ms, writes no result file and exits with 5.
#pragma once

#include <cstdint>

#include "checklib/report.h"

// Console colour attributes of the PC text screen used for the status.
constexpr std::uint8_t colourLightGrey = 7;
constexpr std::uint8_t colourLightGreen = 10;
constexpr std::uint8_t colourLightCyan = 11;
constexpr std::uint8_t colourLightRed = 12;
constexpr std::uint8_t colourYellow = 14;

extern const Report classicReport;
