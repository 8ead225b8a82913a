// explain/text.h: the explanation of one test in plain words, UTF-8, and the
// text builder every part of the tool writes its texts with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "checklib/message.h"
#include "checklib/verdict.h"
#include "conventions/utf8_text.h"
#include "explain/analysis.h"

namespace explain {

// The product's UTF-8 builder (conventions/utf8_text.h) over a string that
// grows: the tool's texts have no bound.
struct GrowingStore {
  std::string bytes;
  void Put(std::string_view part) { bytes.append(part); }
  std::string_view View() const { return bytes; }
};

// UTF-8 text built from the tool's own ASCII, numbers, and code page 866
// texts shown as their glyphs.
class Text : public BasicUtf8Text<GrowingStore> {
 public:
  Text& operator<<(std::string_view ascii) {
    Append(ascii);
    return *this;
  }
  Text& operator<<(const char* ascii) { return *this << std::string_view(ascii); }
  Text& operator<<(const std::string& ascii) { return *this << std::string_view(ascii); }
  Text& operator<<(const Message& message) { return Glyphs(message.Text()); }
  Text& operator<<(std::int64_t number) { return *this << std::to_string(number); }
  Text& operator<<(int number) { return *this << static_cast<std::int64_t>(number); }
  Text& operator<<(std::size_t number) { return *this << static_cast<std::int64_t>(number); }
  Text& Glyphs(const ShortString& cp866) {
    AppendGlyphs(cp866);
    return *this;
  }
  Text& Quoted(std::string_view fileBytes) {
    AppendQuoted(fileBytes);
    return *this;
  }
  Text& Name(std::string_view name) {
    AppendName(name);
    return *this;
  }
  // UTF-8 text with &, <, > and " as XML entities.
  Text& Escaped(std::string_view utf8) {
    AppendEscapedUtf8(utf8);
    return *this;
  }

  const std::string& Str() const { return store.bytes; }
  std::string& Str() { return store.bytes; }
};

// Everything after the verdict, in agreement with the judge's verdict: for a
// checker failure the failure alone; otherwise the test, the right answer
// with its proof, the answer as read and where it goes wrong.
std::string Explanation(const GraphFacts& graph, const AnswerFacts& answer, Verdict judged);

// "side A" or "side B".
const Message& SideName(int side);

}  // namespace explain
