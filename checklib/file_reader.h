// checklib/file_reader.h: one text file as bytes with one byte of lookahead,
// and the tokens, lines and integers read from it.
//
// A reader never hands an error back. Missing, malformed or unreadable data
// ends the run through Finish (checklib/run.h), with the verdict its role
// calls for: errors in the contestant's output keep the operation's verdict
// and message; errors in any other file are checker failures with
// " (" + name + ")" appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/buffer_cursor.h"
#include "checklib/char_set.h"
#include "checklib/short_string.h"
#include "checklib/verdict.h"
#include "host/files.h"

enum ReaderRole : std::uint8_t { roleInput = 0, roleOutput = 1, roleAnswer = 2 };

class FileReader {
 public:
  static constexpr std::size_t bufferSize = BufferCursor::capacity;

  // Opens the file and loads its first byte. A missing contestant output ends
  // the run with a presentation error; a missing file of another role reads
  // as an empty one. An open that the system fails for want of its own
  // resources (host::Opening), in any role, and a file whose size cannot be
  // asked, end the run as a checker failure, "Ошибка открытия файла" and the
  // name.
  void Open(const ShortString& fileName, ReaderRole fileRole);
  // Reads a stream the process already has open (standard input) instead of
  // a named file. It is always there, so it is never a missing file, and its
  // size is not asked: a pipe has none. A stream that was
  // never opened fails at its first read, as a read failure. The reader's
  // name is empty; Close closes the stream.
  void OpenStream(host::FileHandle stream, ReaderRole fileRole);
  // Names the file the reader is to read, before any reader opens: a run
  // may end before this one opens, and Identity() must still tell which file
  // it stands for. Open and OpenStream name theirs too.
  void Name(const ShortString& fileName, ReaderRole fileRole);
  void NameStream(host::FileHandle stream, ReaderRole fileRole);
  // Which file the reader stands for: the file it has open (a stream it was
  // named) by its handle, else the file its name names now (not comparable
  // when it was named none).
  host::FileIdentity Identity() const;
  // Closes the file if it is open; harmless on a reader never opened.
  void Close();

  // Passes over blanks; then whether the data is exhausted.
  bool AtEndAfterBlanks() {
    // One blank, then the next token's first byte, both in the buffer: the
    // common case between two numbers.
    if (cursor.QuickNext() && IsBlankByte(cursor.Lookahead())) {
      const unsigned char next = cursor.QuickNextByte();
      if (!EndsToken(next)) {
        cursor.QuickStep(next);
        return false;
      }
    }
    return AtEndAfterBlanksInGeneral();
  }
  // Passes over blanks: spaces, tabs, line ends.
  void SkipBlanks();
  // The rest of the current line, then over its line end (CR LF, lone CR or
  // lone LF). A 256th byte ends the run with the too-long-line message.
  ShortString ReadLine();
  // The next blank-separated integer: optional sign, then decimal digits or
  // "$" and hexadecimal digits; its value must lie in -32768..32767.
  // Anything else, or the end, ends the run.
  std::int16_t ReadInt16() {
    std::int32_t value;
    if (TakeShortDecimal(value)) [[likely]] {
      if (value > 32767) ReportTooBig();
      return static_cast<std::int16_t>(value);
    }
    value = ReadInt32InGeneral();
    if (value < -32768 || value > 32767) ReportTooBig();
    return static_cast<std::int16_t>(value);
  }
  // Ends the run with the message, routed by the reader's role.
  [[noreturn]] void ReportError(Verdict verdict, const ShortString& message) const;

  const ShortString& Name() const { return name; }

 private:
  // The tests' way to the steps below (tests/support/file_reader_probe.h).
  friend struct FileReaderProbe;

  bool AtEnd() const { return !cursor.HoldsByte(); }
  // The lookahead. At the end this is a checker failure.
  unsigned char Current();
  // Gives the lookahead and moves on by one byte; a failed read ends the run.
  unsigned char Advance();
  // Moves over the rest of the line and its CR LF, lone CR or lone LF.
  void SkipLine();
  // Collects up to a byte of after or the end. A 256th byte ends the run
  // with the too-long-line message.
  ShortString ReadToken(const CharSet& after);
  void SetLookahead(bool atEnd) { cursor.SetLookahead(atEnd); }

  // The common cases of AtEndAfterBlanks and ReadInt16 are here, so that the callers
  // in other files run them without a call; the rest is in the .cpp file.
  static constexpr std::uint64_t blankBits = std::uint64_t{1} << 9 | std::uint64_t{1} << 10 |
                                             std::uint64_t{1} << 13 | std::uint64_t{1} << 32;
  static constexpr bool IsBlankByte(unsigned char c) {
    return c <= ' ' && ((blankBits >> c) & 1) != 0;
  }
  // A blank or a byte 26: what ends a token.
  static constexpr bool EndsToken(unsigned char c) {
    return c <= ' ' && (((blankBits | std::uint64_t{1} << endMarker) >> c) & 1) != 0;
  }
  static constexpr std::uint32_t DigitOf(char c) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
  }

  // ReadInt16's common case: a few blanks, then one to seven decimal digits
  // ended by a blank, all in the buffer. False, having taken nothing, for
  // anything else.
  //
  // Branches, not arithmetic, find where the digits end: the processor
  // predicts them, so the place of the next number is known before these
  // digits have been checked, and numbers are read without waiting for each
  // other.
  bool TakeShortDecimal(std::int32_t& value) {
    // Room for two blanks, seven digits and the byte after them.
    if (!cursor.QuickAhead(16)) return false;
    // The number starts at the lookahead, or after one or two blanks: a
    // space, a line end, CR LF.
    const char* digits = cursor.QuickPlace();
    unsigned char first = cursor.Lookahead();
    if (IsBlankByte(first)) {
      first = static_cast<unsigned char>(*++digits);
      if (IsBlankByte(first)) {
        first = static_cast<unsigned char>(*++digits);
        if (IsBlankByte(first)) return false;
      }
    }
    // Numbers of one and two digits, the most usual, without a loop.
    std::uint32_t number = DigitOf(static_cast<char>(first));
    if (number > 9) return false;
    std::size_t length = 1;
    if (const std::uint32_t second = DigitOf(digits[1]); second <= 9) {
      number = number * 10 + second;
      for (length = 2; length < 8; ++length) {
        const std::uint32_t digit = DigitOf(digits[length]);
        if (digit > 9) break;
        number = number * 10 + digit;
      }
    }
    const auto after = static_cast<unsigned char>(digits[length]);
    if (length == 8 || !IsBlankByte(after)) return false;
    value = static_cast<std::int32_t>(number);
    cursor.QuickMove(digits, length, after);
    return true;
  }

  // The start shared by both ways of opening: the buffer and the first
  // byte of the file just opened.
  void BeginReading();

  bool AtEndAfterBlanksInGeneral();
  std::int32_t ReadInt32InGeneral();
  [[noreturn]] void ReportTooBig() const;

  // Loads the next byte into the lookahead, or the end marker at the end of
  // the data, reading the file when everything buffered has been taken.
  void LoadNext();
  // Reads the next piece of the file into the buffer; false when the file
  // has no more.
  bool Refill();
  // Takes the lookahead and the next count buffered bytes, then loads the
  // next byte as Advance does.
  void TakeBuffered(std::size_t count);
  // The integer whose token starts at the lookahead and ends inside the
  // buffer, parsed in place; false, having taken nothing, otherwise.
  bool TakeBufferedInteger(std::int32_t& value);

  // Every field starts as zero, so the three readers and their buffers take
  // no room in the program file and no memory until they are used.
  //
  // The lookahead and the buffered bytes after it; the quick ways above
  // look at the buffer only while the cursor says they may. The cursor comes
  // first, at the reader's own address: GCC 12 then builds ReadInt16 into the
  // graph loader's loop, where with the cursor behind the name it called
  // ReadInt16 for every vertex.
  BufferCursor cursor;
  ShortString name;
  ReaderRole role = roleInput;
  // Meaningful only while opened, or named a stream.
  host::FileHandle file = 0;
  bool opened = false;
  bool streamNamed = false;
};

// The length in bytes of the file open for reading under that name, asked of
// its handle: reading is the only access ever needed. When the system cannot
// tell, the run ends as a checker failure naming the file.
std::int32_t FileSizeOf(host::FileHandle file, const ShortString& fileName);

// The parsed value of an integer token, or false when the token does not
// follow the integer syntax exactly.
bool ParseInteger(const ShortString& token, std::int32_t& value);
bool ParseInteger(std::string_view token, std::int32_t& value);
