// tests/support/file_reader_probe.h: the reader's own steps, for the tests,
// fuzz targets and benchmarks that drive a FileReader a byte, a token or a
// 32-bit number at a time. The programs read only through the reader's
// public functions; these reach its private ones as a friend.
#pragma once

#include <cstdint>

#include "checklib/char_set.h"
#include "checklib/file_reader.h"
#include "checklib/short_string.h"

struct FileReaderProbe {
  FileReader& reader;

  bool AtEnd() const { return reader.AtEnd(); }
  unsigned char Current() { return reader.Current(); }
  unsigned char Advance() { return reader.Advance(); }
  void SkipLine() { reader.SkipLine(); }
  ShortString ReadToken(const CharSet& after) { return reader.ReadToken(after); }
  void SetLookahead(bool atEnd) { reader.SetLookahead(atEnd); }
  // ReadInt16's two ways without its range check: the same fast path, then
  // the general one.
  std::int32_t ReadInt32() {
    std::int32_t value;
    return reader.TakeShortDecimal(value) ? value : reader.ReadInt32InGeneral();
  }
};

inline FileReaderProbe Probe(FileReader& reader) { return FileReaderProbe{reader}; }
