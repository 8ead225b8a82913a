// checklib/buffer_cursor.h: a reader's buffer, where it stands in it, and
// its one byte of lookahead.
//
// The cursor is always in one of three states:
// - at the end: no byte is held and the lookahead is the end marker (0 in a
//   cursor never used);
// - holding a byte that is not in the buffer: a space set from outside, the
//   last byte of a closed file, or, from Pass to LoadNext, a byte taken;
// - quick: the lookahead is buffer[position - 1], the byte before the next
//   buffered one. Only here may the reader's inline fast paths look at the
//   buffer, and QuickNext and QuickAhead tell them in one test how far.
// Whatever the state, the buffered bytes that follow the lookahead are
// Buffered(), and the data ends at the first byte 26 among them: nothing is
// ever passed or loaded over it, and once the data has ended nothing more is
// buffered. Debug builds check these rules after every change.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "checklib/char_set.h"

class BufferCursor {
 public:
  // Reads of 64 KiB cost little more per byte than larger ones, and the
  // buffer stays in the processor's cache while it is scanned. Smaller reads
  // cost more system calls; a larger buffer more pages to touch at start-up,
  // since the output's buffer is touched whole (see ClaimWhole).
  static constexpr std::size_t capacity = 64 * 1024;

  bool HoldsByte() const { return holdsByte; }
  // Meaningful while a byte is held.
  unsigned char Lookahead() const { return lookahead; }
  // The end marker, or a space that is not in the buffer.
  void SetLookahead(bool atEnd) {
    holdsByte = !atEnd;
    quickEnd = 0;
    lookahead = atEnd ? endMarker : ' ';
    assert(Consistent());
  }

  // The quick state. Quick: the lookahead is the buffered byte before the
  // next one. QuickNext: and a further byte is buffered. QuickAhead: and
  // count further bytes are.
  bool Quick() const { return quickEnd != 0; }
  bool QuickNext() const { return position < quickEnd; }
  bool QuickAhead(std::size_t count) const { return position + count <= quickEnd; }
  // The buffered byte after the lookahead, while QuickNext.
  unsigned char QuickNextByte() const {
    assert(QuickNext() && Consistent());
    return static_cast<unsigned char>(buffer[position]);
  }
  // Where the lookahead is in the buffer; the buffered bytes follow it.
  const char* QuickPlace() const {
    assert(Quick() && Consistent());
    return buffer + position - 1;
  }
  // Takes the lookahead; byte, the next buffered one, takes its place.
  void QuickStep(unsigned char byte) {
    assert(QuickNext() && static_cast<unsigned char>(buffer[position]) == byte &&
           byte != endMarker);
    ++position;
    lookahead = byte;
    assert(Consistent());
  }
  // Takes the lookahead and the buffered bytes before from[count], where
  // from is at or after QuickPlace(); byte, the one at from[count], becomes
  // the lookahead. None of these bytes is a 26.
  void QuickMove(const char* from, std::size_t count, unsigned char byte) {
    assert(Quick() && from >= buffer + position - 1 && from + count >= buffer + position &&
           from + count < buffer + quickEnd && static_cast<unsigned char>(from[count]) == byte &&
           HoldsNoEndMarker(position, from + count + 1));
    position = static_cast<std::size_t>(from - buffer) + count + 1;
    lookahead = byte;
    assert(Consistent());
  }

  // The buffered bytes after the lookahead, up to what the last read gave.
  std::string_view Buffered() const { return {buffer + position, filled - position}; }
  // Takes the lookahead and the next count buffered bytes, none of them a
  // byte 26. The lookahead is then stale until LoadNext.
  void Pass(std::size_t count) {
    assert(count <= filled - position && HoldsNoEndMarker(position, buffer + position + count));
    position += count;
    quickEnd = 0;
    assert(Consistent());
  }
  // The buffer for the read that refills it, once everything buffered has
  // been taken, and then what the read gave. The lookahead leaves the buffer
  // before it is overwritten.
  char* RefillSpace() {
    assert(!exhausted && position == filled);
    quickEnd = 0;
    return buffer;
  }
  void Refilled(std::size_t count) {
    assert(count <= capacity);
    position = 0;
    filled = count;
    assert(Consistent());
  }
  // The next byte of the data becomes the lookahead. When everything
  // buffered has been taken, refill() reads more and says whether it got
  // any. When there is no further byte, or the next is a 26, the data has
  // ended for good: the lookahead is the end marker, and refill() is never
  // called again.
  template <typename Refill>
  void LoadNext(Refill refill) {
    if (!exhausted && (position < filled || refill())) {
      const auto c = static_cast<unsigned char>(buffer[position]);
      if (c != endMarker) {
        ++position;
        holdsByte = true;
        quickEnd = filled;
        lookahead = c;
        assert(Consistent());
        return;
      }
    }
    exhausted = true;
    SetLookahead(true);
  }

  // A new file: nothing buffered, the data not ended. The lookahead stays
  // until it is set.
  void Restart() {
    exhausted = false;
    quickEnd = 0;
    position = 0;
    filled = 0;
    assert(Consistent());
  }
  // Nothing buffered is taken from a closed file; the lookahead stays.
  void Forget() {
    quickEnd = 0;
    position = 0;
    filled = 0;
    assert(Consistent());
  }
  // Touches the whole buffer, so that its pages are claimed now whatever
  // the file's size.
  void ClaimWhole() {
    assert(!Quick());
    std::memset(buffer, 0, capacity);
  }

 private:
  bool HoldsNoEndMarker(std::size_t from, const char* end) const {
    return std::memchr(buffer + from, endMarker, static_cast<std::size_t>(end - buffer) - from) ==
           nullptr;
  }
  // The rules above, for debug builds.
  bool Consistent() const {
    if (position > filled || filled > capacity) return false;
    if (holdsByte ? lookahead == endMarker : lookahead != endMarker && lookahead != 0) return false;
    if (quickEnd != 0 && (!holdsByte || exhausted || quickEnd != filled || position == 0 ||
                          static_cast<unsigned char>(buffer[position - 1]) != lookahead)) {
      return false;
    }
    return !exhausted || position == filled ||
           static_cast<unsigned char>(buffer[position]) == endMarker;
  }

  // Every field starts as zero, so that a reader and its buffer take no room
  // in the program file and no memory until they are used. quickEnd and
  // position are not side by side, so that GCC stores them in LoadNext as two
  // plain words, not as one joined vector store.
  bool holdsByte = false;
  // filled in the quick state, 0 otherwise.
  std::size_t quickEnd = 0;
  unsigned char lookahead = 0;
  // The data has ended (no further byte, or a byte 26): the file is never
  // read again.
  bool exhausted = false;
  std::size_t position = 0;
  std::size_t filled = 0;
  // On a line of the processor's cache, as each read fills it from the
  // start: the blank scan's wide loads then never straddle two lines.
  alignas(64) char buffer[capacity] = {};
};
