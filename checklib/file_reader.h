// checklib/file_reader.h: one text file as bytes with one byte of lookahead,
// and the tokens, lines and integers read from it.
//
// A reader never hands an error back. Missing, malformed or unreadable data
// ends the run through Finish, with the verdict its role calls for: errors in
// the contestant's output keep the operation's verdict and message; errors in
// any other file are checker failures with " (" + name + ")" appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/char_set.h"
#include "checklib/short_string.h"
#include "checklib/verdict.h"
#include "host/files.h"

enum ReaderRole : std::uint8_t { roleInput = 0, roleOutput = 1, roleAnswer = 2 };

// While false, asking a reader for a character at its end ends the run.
extern bool allowReadPastEnd;

class FileReader {
 public:
  // Opens the file and loads its first byte. A missing contestant output ends
  // the run with a presentation error; a missing file of another role reads
  // as an empty one. A file that cannot also be opened for reading and
  // writing ends the run as a checker failure.
  void Open(const ShortString& fileName, ReaderRole fileRole);
  // Closes the file if it is open; harmless on a reader never opened.
  void Close();

  bool AtEnd() const { return !holdsByte; }
  // Passes over blanks; then whether the data is exhausted.
  bool SeekEnd();
  // The lookahead. At the end this is a checker failure.
  unsigned char Current();
  // Gives the lookahead and moves on by one byte; a failed read ends the run.
  unsigned char Advance();
  void Skip(const CharSet& set);
  // Moves over the rest of the line and its CR LF, lone CR or lone LF.
  void SkipLine();
  // Passes over bytes of before, then collects up to a byte of after or the
  // end. A 256th byte ends the run with the too-long-line message.
  ShortString ReadToken(const CharSet& before, const CharSet& after);
  // The rest of the current line, then over its line end.
  ShortString ReadLine();
  // The next blank-separated integer: optional sign, then decimal digits or
  // "$" and hexadecimal digits. Anything else, or the end, ends the run.
  std::int32_t ReadLong();
  // As ReadLong, and the value must lie in -32768..32767.
  std::int16_t ReadInt();
  void SetLookahead(bool atEnd) {
    holdsByte = !atEnd;
    lookahead = atEnd ? endMarker : ' ';
  }
  // Ends the run with the message, routed by the reader's role.
  [[noreturn]] void ReportError(Verdict verdict, const ShortString& message) const;

  const ShortString& Name() const { return name; }
  std::int32_t Size() const { return size; }

 private:
  // Loads the next byte into the lookahead, or the end marker at the end of
  // the data.
  void LoadNext();
  bool Refill();
  // Takes the lookahead and the buffered bytes before end, then loads the
  // next byte as Advance does.
  void TakeBuffered(std::size_t end);
  // Skip(blanks), in bulk.
  void SkipBlanks();
  // The integer whose token starts at the lookahead and ends inside the
  // buffer, parsed in place; false, having taken nothing, otherwise.
  bool TakeBufferedInteger(std::int32_t& value);

  // Reads of 64 KiB cost little more per byte than larger ones, and the
  // buffer stays in the processor's cache while it is scanned.
  static constexpr std::size_t bufferSize = 64 * 1024;

  // Every field starts as zero, so the three readers and their buffers take
  // no room in the program file and no memory until they are used.
  ShortString name;
  ReaderRole role = roleInput;
  // The lookahead is the end marker unless it holds a byte of the file.
  bool holdsByte = false;
  unsigned char lookahead = 0;
  // Meaningful only while opened.
  host::FileHandle file = 0;
  bool opened = false;
  std::int32_t size = 0;
  // Set once the data has ended (no further byte, or a byte 26): the file is
  // never read again.
  bool exhausted = false;
  std::size_t position = 0;
  std::size_t filled = 0;
  char buffer[bufferSize] = {};
};

// The named file's length in bytes, through a second open with read and write
// access. When that open fails the run ends as a checker failure.
std::int32_t FileSizeOf(const ShortString& fileName);

// The parsed value of an integer token, or false when the token does not
// follow the integer syntax exactly.
bool ParseInteger(const ShortString& token, std::int32_t& value);
bool ParseInteger(std::string_view token, std::int32_t& value);

extern FileReader inputReader;
extern FileReader outputReader;
extern FileReader answerReader;
