// checker/answer.h: the checker's main sequence and its judge of the
// contestant's answer.
#pragma once

#include "checklib/short_string.h"

// After start-up: reads the first line, skips blanks, loads the graph and
// judges the answer. Ends the run through Finish on every path.
[[noreturn]] void RunChecker();

// The answer the judge last accepted, for a report that names it: "YES", or
// "NO", a space and the count ("NO 3"). Empty before any answer is accepted.
ShortString AcceptedAnswer();
