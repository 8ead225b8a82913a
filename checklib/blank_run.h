// checklib/blank_run.h: how many bytes of a piece of memory are blanks (TAB,
// LF, CR, space) before the first other byte, found many bytes at a time.
// A contestant's output may end in a gigabyte of blanks; the reader passes
// over them here instead of byte by byte.
#pragma once

#include <cstddef>

#include "checklib/blank_run_choice.h"

// The number of leading blanks of bytes[0 .. count); count when all are.
// The fastest form the build and the processor have.
std::size_t BlankRun(const char* bytes, std::size_t count);

// The same in plain C++, eight bytes at a time; every build has it.
std::size_t BlankRunWords(const char* bytes, std::size_t count);
