// checklib/blank_run_x86.h: the vector forms of BlankRun on x86-64, named so
// that the tests can hold each of them against the plain one.
#pragma once

#include <cstddef>

// 16 bytes at a time; every x86-64 processor has SSE2.
std::size_t BlankRunSse2(const char* bytes, std::size_t count);

// 32 bytes at a time. Only for processors with AVX2.
std::size_t BlankRunAvx2(const char* bytes, std::size_t count);

// Whether this processor (and its operating system) runs AVX2 code.
bool HasAvx2();
