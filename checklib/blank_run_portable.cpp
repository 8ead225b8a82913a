// checklib/blank_run_portable.cpp: builds for processors without the x86-64
// vector forms skip blanks a machine word at a time.
#include "checklib/blank_run_choice.h"

#if !CHECKER_BLANK_RUN_X86
#include "checklib/blank_run.h"

std::size_t BlankRun(const char* bytes, std::size_t count) { return BlankRunWords(bytes, count); }
#endif  // !CHECKER_BLANK_RUN_X86
