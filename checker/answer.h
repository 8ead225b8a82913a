// checker/answer.h: the checker's main sequence and its judge of the
// contestant's answer.
#pragma once

#include "checklib/short_string.h"

// Loads and colours the graph, then judges the first line, the count and the
// listed vertices. Ends the run through Finish on every path.
[[noreturn]] void CheckAnswer();

// After start-up: reads the first line, skips blanks and judges the answer.
[[noreturn]] void RunChecker();

// The answer the judge last accepted, for a report that names it: "YES", or
// "NO", a space and the count ("NO 3"). Empty before any answer is accepted.
ShortString AcceptedAnswer();
