// checklib/blank_run_choice.h: whether this build has the x86-64 vector
// forms of BlankRun (checklib/blank_run_x86.h), decided by the compiler's
// own macros: on x86-64, but not on Windows, where MinGW's GCC does not
// align the stack for spilled AVX registers. CHECKER_BLANK_RUN_X86 is 1 or
// 0; blank_run_x86.cpp and blank_run_portable.cpp each build under one, and
// the tests and benchmarks of the vector forms read it.
#pragma once

#if defined(__x86_64__) && !defined(_WIN32)
#define CHECKER_BLANK_RUN_X86 1
#else
#define CHECKER_BLANK_RUN_X86 0
#endif
