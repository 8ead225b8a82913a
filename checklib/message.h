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

class Message {
 public:
  // The English text is printable ASCII, so that it passes unchanged through
  // everything built for code page 866 (which holds ASCII as it is); a text
  // that is not, or one past 255 bytes, does not compile.
  template <std::size_t n>
  consteval Message(const ShortString& russianText, const char (&englishText)[n])
      : russian(russianText) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const auto c = static_cast<unsigned char>(englishText[i]);
      if (c < 32 || c > 126) throw "an English text that is not printable ASCII";
      if (english.Length() == ShortString::capacity) throw "a text longer than 255 bytes";
      english.Append(static_cast<char>(c));
    }
  }

  // The text in the language in force.
  const ShortString& Text() const;
  operator const ShortString&() const { return Text(); }

 private:
  ShortString russian;
  ShortString english;
};

// Texts that more than one unit of the library forms.

// + the file's name: a file whose open the system failed for want of its
// resources, whose size it would not tell, or whose name is too long.
inline constexpr Message textOpenError{Cp866("Ошибка открытия файла "), "Error opening file "};
// + the file's name: a result file that cannot be created or written.
inline constexpr Message textNoResultFile{Cp866("Невозможно создать файл с результатом проверки "),
                                          "Cannot create the check result file "};
