// checklib/start_up.h: the command line, the result file name and the three
// readers opened in their roles.
#pragma once

#include <cstddef>
#include <string_view>

#include "checklib/file_reader.h"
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

// Where a program's start-up finds its files, as data: which argument
// names each reader's file and the result file, and in which order the
// readers are opened. The order decides which file's fault a run reports
// when more than one is at fault.
struct StartUpPlan {
  // The fewest and most arguments; any other count is a wrong command line.
  std::size_t fewest;
  std::size_t most;
  // How many leading arguments the rules on names cover (no blank, none
  // empty before a later one, none over 255 bytes): the names, and a switch
  // among them. The arguments after them are flags, taken whatever they
  // hold. All of them unless a plan says otherwise.
  std::size_t names = static_cast<std::size_t>(-1);
  // The usage text of a wrong command line.
  ShortString (*usage)();
  // A program's own test of the command line, after its count: it may end
  // the run (a wrong command line) or select a report. Null: none.
  void (*checkArguments)(const CommandLine& line);
  // The argument (from 1) that names each reader's file, indexed by role
  // (roleInput, roleOutput, roleAnswer); 0 for the output: standard input.
  std::size_t fileArgument[3];
  // The argument that names the result file (0: none), and what is joined
  // to its end to make the name. A suffix that begins with a slash names a
  // file in the folder the argument names: the argument's trailing slashes
  // are left out, so that exactly one slash joins them.
  std::size_t resultArgument;
  std::string_view resultSuffix;
  // The roles in the order their readers are opened.
  ReaderRole openingOrder[3];
};

// The start-up steps that every program shares, in the order they run:
//
// - the command line: any other count than fewest to most arguments, or a
//   command line that the host says cannot be cut back into the plan's
//   names (one with a blank, an empty one before a later argument), ends
//   the run as a checker failure with the plan's usage text, before
//   anything is recorded or opened; then the plan's own check;
// - the names: a name cut to 255 bytes names another file, and judging that
//   one, or writing the verdict there, would be wrong where refusing is safe.
//   One longer than 255 bytes, among the arguments up to the last the plan
//   names, ends the run as a checker failure, "Ошибка открытия файла" and
//   the name, or for the result file's argument the result file's failure;
//   so does a result file name that, joined with the suffix, would be
//   longer;
// - the result file name recorded (empty when the argument is not given);
// - standard input taken, when the output is read from it, before any file
//   is opened, which could otherwise take the place of a standard input the
//   process was started without;
// - the three readers named their files (standard input by its handle),
//   then opened in the plan's order.
//
// Returns only when all went well.
void StartRun(const StartUpPlan& plan);

// The checker's own start-up: three or four arguments, the input, output and
// answer files and the result file, opened in that order, with the usage
// text on two lines.
void StartUp();
