// checker/answer.h: the checker's main sequence and its judge of the
// contestant's answer.
#pragma once

// After start-up: reads the first line, skips blanks, loads the graph and
// judges the answer. Ends the run through Finish on every path.
[[noreturn]] void RunChecker();
