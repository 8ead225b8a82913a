// checklib/start_up.h: the command line, the result file name and the three
// readers opened in their roles.
#pragma once

#include <cstddef>
#include <string_view>

#include "checklib/short_string.h"

// The arguments cut from a command-line text: maximal runs of bytes above 32.
// Quotation marks are ordinary bytes.
struct CommandLine {
  std::size_t count = 0;
  // The first four arguments, each cut to 255 bytes; later ones are only
  // counted.
  ShortString arguments[4];
  // Which of them were longer than 255 bytes and lost their end.
  bool cut[4] = {};

  // Argument k from 1; the empty text beyond the count.
  ShortString Argument(std::size_t k) const;
};

CommandLine CutCommandLine(std::string_view text);

// The usage text for a program path: the header, then the part of the path
// after its last backslash and the argument list, cut to 255 bytes.
ShortString UsageText(std::string_view programPath);

// Refuses a command line of other than three or four arguments, or one that
// the host says cannot be cut back into the names given, with the usage
// text as a checker failure, and a file name longer than 255 bytes as a file
// that cannot be opened or created; records the result file name; opens the
// input, output and answer readers in that order. Returns only when all went
// well.
void StartUp();
