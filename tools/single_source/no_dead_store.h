// tools/single_source/no_dead_store.h: the first lines of every single-file
// source. GCC 12.2's second RTL dead-store elimination pass drops stores into
// a stack temporary that a block copy still reads (docs/architecture.md, Notes;
// tests/compiler/dead_store_test.cpp). The CMake build turns the pass off with
// -fno-dse; a testing system compiles the single file with its own line,
// so the file turns it off itself, for every function that follows.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-dse")
#endif
