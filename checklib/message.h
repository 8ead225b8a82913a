// checklib/message.h: the language a run speaks, and a text of the checker
// held in both its languages.
//
// Every status and comment the checker forms is a Message: its Russian text
// in code page 866 and its English text beside it, defined once, where the
// unit that forms it keeps its texts. Where it is used it gives the text of
// the language in force, so the code that forms a comment reads the same
// whatever the language.
#pragma once

#include <cstddef>
#include <cstdint>

#include "checklib/short_string.h"

enum Language : std::uint8_t { languageRussian = 0, languageEnglish = 1 };

// Puts the language in force for the rest of the run. Russian is in force
// from the start, with no work before main; a program that speaks English
// calls this once at start-up, before anything can form a text.
void UseLanguage(Language language);

Language LanguageInForce();

// The key that only CHECKER_MESSAGE writes: every constructor of a Message
// takes one, so a Message defined in any other way (braces, "= {...}",
// parentheses) does not compile, and every Message is in the registry below.
class MessageKey {
 public:
  explicit consteval MessageKey() = default;
};

class Message {
 public:
  // The English text is printable ASCII, so that it passes unchanged through
  // everything built for code page 866 (which holds ASCII as it is); a text
  // that is not, or one past 255 bytes, does not compile.
  template <std::size_t n>
  consteval Message(MessageKey, const ShortString& russianText, const char (&englishText)[n])
      : russian(russianText) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const auto c = static_cast<unsigned char>(englishText[i]);
      if (c < 32 || c > 126) throw "an English text that is not printable ASCII";
      if (english.Length() == ShortString::capacity) throw "a text longer than 255 bytes";
      english.Append(static_cast<char>(c));
    }
  }
  // A Message is used where it is defined, never copied: each one is a text
  // of the registry.
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;

  // The text in the language in force.
  const ShortString& Text() const;
  operator const ShortString&() const { return Text(); }

  // The texts in either language, whatever is in force: for the registry's
  // readers (tests/docs/), not for forming a comment.
  constexpr const ShortString& Russian() const { return russian; }
  constexpr const ShortString& English() const { return english; }

 private:
  ShortString russian;
  ShortString english;
};

// The registry of messages. Where the build defines CHECKER_MESSAGE_PLACEMENT
// (ELF builds: [[gnu::used, gnu::section("checker_messages")]], from
// checklib/CMakeLists.txt), each definition also places a pointer to its
// Message in that section, so that a program linked with the product
// libraries whole can walk them from __start_checker_messages to
// __stop_checker_messages (tests/docs/message_registry.cpp). The pointers
// are constants the program never reads: nothing runs for them. Elsewhere
// (MinGW, a source built on its own) the placement is empty and the pointer
// is an unused constant that is not emitted.
#ifndef CHECKER_MESSAGE_PLACEMENT
#define CHECKER_MESSAGE_PLACEMENT
#endif

// Defines the Message name, at namespace scope, with its Russian text (UTF-8,
// made code page 866 while compiling) and its English text:
//   CHECKER_MESSAGE(textMissingFile, "Отсутствует файл ", "Missing file ");
// Messages are defined in the product libraries (checklib/, checker/,
// conventions/, explain/), never in a program's main file, which the
// registry's reader does not link.
#define CHECKER_MESSAGE(name, russianText, englishText)                                    \
  constexpr Message name{MessageKey(), Cp866(russianText), englishText};                   \
  namespace {                                                                              \
  [[maybe_unused]] CHECKER_MESSAGE_PLACEMENT constexpr const Message* name##Entry = &name; \
  }                                                                                        \
  static_assert(true)

// Texts that more than one unit of the library forms (defined in message.cpp).

// + the file's name: a file whose open the system failed for want of its
// resources, whose size it would not tell, or whose name is too long.
extern const Message textOpenError;
// A file whose read the system failed (for a file other than the output,
// + " (" + its name + ")").
extern const Message textReadError;
// + the file's name: a result file that cannot be created or written.
extern const Message textNoResultFile;
