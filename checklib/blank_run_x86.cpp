// checklib/blank_run_x86.cpp: the blank run with SSE2, or with AVX2 where the
// processor has it, chosen once per call from the processor's feature bits.
#include "checklib/blank_run_choice.h"

#if CHECKER_BLANK_RUN_X86
#include <emmintrin.h>
#include <immintrin.h>

#include <bit>

#include "checklib/blank_run.h"
#include "checklib/blank_run_x86.h"

namespace {

bool IsBlankChar(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t ScalarTail(const char* bytes, std::size_t i, std::size_t count) {
  while (i < count && IsBlankChar(static_cast<unsigned char>(bytes[i]))) ++i;
  return i;
}

// 0xFF in every lane that holds a blank. TAB (9) and CR (13) differ only in
// the bit of 4, so one comparison after setting it finds both.
inline __m128i Blanks16(__m128i v) {
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i four = _mm_set1_epi8(4);
  return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, lineFeed)),
                      _mm_cmpeq_epi8(_mm_or_si128(v, four), carriageReturn));
}

// The four blanks have different low nibbles (space 0, TAB 9, LF 10, CR 13),
// so a lookup by the low nibble gives back the byte itself exactly for the
// blanks: every other entry is 0, which no byte of that nibble can equal, and
// bytes from 128 on look up 0.
__attribute__((target("avx2"))) inline __m256i Blanks32(__m256i v) {
  const __m256i byNibble =
      _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0, ' ', 0, 0, 0, 0,
                       0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(byNibble, v), v);
}

inline __m128i Load16(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

__attribute__((target("avx2"))) inline __m256i Load32(const char* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// From i on, 16 bytes at a time: the place of the first non-blank, or the
// start of the last partial piece.
std::size_t Sse2Steps(const char* bytes, std::size_t i, std::size_t count) {
  for (; i + 16 <= count; i += 16) {
    const auto others =
        static_cast<unsigned>(~_mm_movemask_epi8(Blanks16(Load16(bytes + i)))) & 0xFFFFu;
    if (others != 0) return i + static_cast<std::size_t>(std::countr_zero(others));
  }
  return ScalarTail(bytes, i, count);
}

}  // namespace

std::size_t BlankRunSse2(const char* bytes, std::size_t count) {
  std::size_t i = 0;
  // Four vectors per test: the blank runs worth this are long.
  for (; i + 64 <= count; i += 64) {
    const __m128i all = _mm_and_si128(
        _mm_and_si128(Blanks16(Load16(bytes + i)), Blanks16(Load16(bytes + i + 16))),
        _mm_and_si128(Blanks16(Load16(bytes + i + 32)), Blanks16(Load16(bytes + i + 48))));
    if (_mm_movemask_epi8(all) != 0xFFFF) break;
  }
  return Sse2Steps(bytes, i, count);
}

__attribute__((target("avx2"))) std::size_t BlankRunAvx2(const char* bytes, std::size_t count) {
  std::size_t i = 0;
  for (; i + 128 <= count; i += 128) {
    const __m256i all = _mm256_and_si256(
        _mm256_and_si256(Blanks32(Load32(bytes + i)), Blanks32(Load32(bytes + i + 32))),
        _mm256_and_si256(Blanks32(Load32(bytes + i + 64)), Blanks32(Load32(bytes + i + 96))));
    if (static_cast<unsigned>(_mm256_movemask_epi8(all)) != 0xFFFFFFFFu) break;
  }
  return Sse2Steps(bytes, i, count);
}

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

std::size_t BlankRun(const char* bytes, std::size_t count) {
  return HasAvx2() ? BlankRunAvx2(bytes, count) : BlankRunSse2(bytes, count);
}
#endif  // CHECKER_BLANK_RUN_X86
