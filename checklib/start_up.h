// checklib/start_up.h: the command line, the result file name and the three
// readers opened in their roles.
#pragma once

#include <cstddef>
#include <string_view>

#include "checklib/short_string.h"

// The arguments cut from a command-line text: maximal runs of bytes above 32.
// Quotation marks are ordinary bytes.
struct CommandLine {
  // The most arguments any program takes by position.
  static constexpr std::size_t kept = 5;

  std::size_t count = 0;
  // The first five arguments, each cut to 255 bytes; later ones are only
  // counted.
  ShortString arguments[kept];
  // Which of them were longer than 255 bytes and lost their end.
  bool cut[kept] = {};

  // Argument k from 1; the empty text beyond the count.
  ShortString Argument(std::size_t k) const;
};

CommandLine CutCommandLine(std::string_view text);

// Whether some argument of the text, from position from (counted from 1) on,
// is exactly the word.
bool HoldsArgument(std::string_view text, std::size_t from, std::string_view word);

// The usage text for a program path: the header, then the part of the path
// after its last backslash and the argument list, cut to 255 bytes.
ShortString UsageText(std::string_view programPath);

// The usage text on one line, for programs that report on a line of their
// own: the header without its line end, a space, the part of the path after
// its last backslash and the argument list, cut to 255 bytes.
ShortString UsageLine(std::string_view programPath, const ShortString& argumentList);

// "Невозможно создать файл с результатом проверки " and the name: the
// failure of a result file that cannot be created or completely written.
ShortString NoResultFileText(const ShortString& name);

// The start-up steps that every program shares, in the order they run.
//
// The run's command line. Any other count than fewest to most arguments, or
// a command line that the host says cannot be cut back into the names given,
// ends the run as a checker failure with the text that usage makes, before
// anything is recorded or opened.
CommandLine TakeCommandLine(std::size_t fewest, std::size_t most, ShortString (*usage)());
// A name cut to 255 bytes names another file: judging that one, or writing
// the verdict there, would be wrong where refusing is safe. Arguments 1 to
// last are names; one longer than 255 bytes ends the run as a checker
// failure, "Ошибка открытия файла" and the name, or for the argument at
// resultFile (0: none) the result file's failure.
void RefuseCutNames(const CommandLine& line, std::size_t last, std::size_t resultFile);

// Refuses a command line of other than three or four arguments, or one that
// the host says cannot be cut back into the names given, with the usage
// text as a checker failure, and a file name longer than 255 bytes as a file
// that cannot be opened or created; records the result file name; opens the
// input, output and answer readers in that order. Returns only when all went
// well.
void StartUp();
