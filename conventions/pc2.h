// conventions/pc2.h: the convention of a validator in PC^2's own validator
// standard: the start-up, the report and the exit codes.
//
// Command line: <input> <output> <answer> <result file> [flags], the order
// of PC^2's default command line. The flags are not names: "english" puts
// English in force for the run; every other one is ignored, whatever it
// holds. The rules on names cover the four names alone. A wrong argument
// count ends the run as a checker failure with a usage line.
//
// The result file gets, for every verdict, a checker failure included, one
// line of XML and LF:
//   <?xml version="1.0" encoding="UTF-8"?><result outcome="O" security="S">T</result>
// O is PC^2's name of the judgement: "accepted" (the one word it takes for
// a test passed), "No - Wrong Answer", "No - Output Format Error" (a
// presentation error) or "No - Other - Contact Staff" (a checker failure,
// for a person to look at). S is the result file's name as given, which
// PC^2 requires back. T is the status line, the judges' comment. &, <, >
// and " are written as XML entities in S and T, and CR and LF in T as
// character references, so that a parser reads both back exactly; every
// other byte of T is its glyph, which XML takes. A result file name that
// is not text XML can hold (not UTF-8, or a character XML refuses) could
// not be given back exactly: the start-up refuses it as a result file that
// cannot be created.
//
// Exit code 0 when the result file was written, whatever it says (PC^2
// ignores exit codes), 1 when it was not: a wrong command line, a result
// file refused or that cannot be written. Standard error gets the status
// line and LF only then; standard output stays empty.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/report.h"
#include "conventions/utf8_text.h"

constexpr std::uint8_t pc2Written = 0;
constexpr std::uint8_t pc2NotWritten = 1;

// The result file's text for a judgement (Settled) and the result file's
// name.
Utf8Text Pc2ResultFile(const Judgement& settled, const ShortString& name);

// Whether XML can hold the name as it is: UTF-8 of characters XML allows.
bool Pc2NameFitsXml(std::string_view name);

extern const Report pc2Report;

// Selects the report, takes the command line and opens the readers; called
// once, first thing after the host has the process's start, and returns only
// when the judge may run.
void Pc2StartUp();

// Whether the flags after the four names hold "english" as an argument of
// its own.
bool Pc2AsksForEnglish();
