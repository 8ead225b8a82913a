// explain/text.h: the explanation of one test in plain words, UTF-8, and the
// helpers every part of the tool writes its texts with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "checklib/message.h"
#include "explain/analysis.h"

namespace explain {

// UTF-8 text built from the tool's own ASCII, numbers, and code page 866
// texts shown as their glyphs.
class Text {
 public:
  Text& operator<<(std::string_view ascii) {
    bytes.append(ascii);
    return *this;
  }
  Text& operator<<(const char* ascii) { return *this << std::string_view(ascii); }
  Text& operator<<(const Message& message) { return Glyphs(message.Text()); }
  Text& operator<<(std::int64_t number);
  Text& operator<<(int number) { return *this << static_cast<std::int64_t>(number); }
  Text& operator<<(std::size_t number) { return *this << static_cast<std::int64_t>(number); }
  Text& Glyphs(const ShortString& cp866);
  // Bytes of a file between quotation marks, every byte that is not
  // printable ASCII (and the backslash and the quotation mark) as an escape.
  Text& Quoted(std::string_view fileBytes);
  // A file's name as the system gave it: UTF-8 characters as they are, so
  // that a name in any script reads, and every control byte, byte 127 and
  // byte that is not UTF-8 as an escape, so that a name can neither act on
  // a terminal nor spoil the UTF-8 of the table and the page.
  Text& Name(std::string_view name);

  const std::string& Str() const { return bytes; }
  std::string& Str() { return bytes; }

 private:
  std::string bytes;
};

// Everything after the verdict: the test, the right answer with its proof,
// the answer as read and where it goes wrong. For an output that could not
// be opened, the answer's part says so.
std::string Explanation(const GraphFacts& graph, const AnswerFacts& answer);

// "side A" or "side B".
const Message& SideName(int side);

}  // namespace explain
