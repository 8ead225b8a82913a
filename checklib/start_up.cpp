// checklib/start_up.cpp: from the command line to three open readers.
#include "checklib/start_up.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/verdict.h"
#include "host/process.h"
#include "host/streams.h"

namespace {

CHECKER_MESSAGE(textUsageHeader,
                "Тестирующая программа должна вызываться со следующими параметрами:",
                "The checker must be called with the following arguments:");
constexpr ShortString textArgumentList =
    Cp866(" <input file> <output file> <answer file> [<result file>]");

// Calls take for each argument of the text, in order.
template <typename Take>
void ForEachArgument(std::string_view text, Take take) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) <= 32) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
    take(text.substr(start, i - start));
  }
}

// The program's name in a usage text: the part of the path after its last
// backslash. Only a backslash separates: a forward slash or a drive prefix
// stays.
ShortString ProgramName(std::string_view programPath) {
  ShortString name(programPath);
  const std::size_t slash = name.View().rfind('\\');
  if (slash != std::string_view::npos) name = ShortString(name.View().substr(slash + 1));
  return name;
}

}  // namespace

ShortString CommandLine::Argument(std::size_t k) const {
  if (k < 1 || k > count || k > kept) return ShortString();
  return arguments[k - 1];
}

CommandLine CutCommandLine(std::string_view text) {
  CommandLine line;
  ForEachArgument(text, [&line](std::string_view argument) {
    if (line.count < CommandLine::kept) {
      line.arguments[line.count] = ShortString(argument);
      line.cut[line.count] = argument.size() > ShortString::capacity;
    }
    ++line.count;
  });
  return line;
}

ShortString UsageText(std::string_view programPath) {
  return textUsageHeader.Text() + Cp866("\r\n") + (ProgramName(programPath) + textArgumentList);
}

ShortString UsageLine(std::string_view programPath, const ShortString& argumentList) {
  return textUsageHeader.Text() + ' ' + (ProgramName(programPath) + argumentList);
}

ShortString NoResultFileText(const ShortString& name) { return textNoResultFile + name; }

namespace {

// Any other count than the plan's, or names the host cannot cut back out of
// the command line, end the run with the usage text; then the plan's own
// check.
void CheckCommandLine(const StartUpPlan& plan, const CommandLine& line) {
  // A name with a blank or a quotation mark in it would be cut apart, and an
  // empty one would vanish: a later name could take another's place.
  // Refused as a wrong count.
  if (line.count < plan.fewest || line.count > plan.most ||
      host::CommandLineAmbiguous(plan.names)) {
    Finish(verdictFail, plan.usage());
  }
  if (plan.checkArguments != nullptr) plan.checkArguments(line);
}

// A name the cut to 255 bytes shortened names another file: the run ends,
// with the result file's failure for its argument and the open failure for
// the others, up to the last argument the plan names.
void RefuseCutNames(const StartUpPlan& plan, const CommandLine& line) {
  std::size_t lastName = plan.resultArgument;
  for (const std::size_t k : plan.fileArgument) lastName = k > lastName ? k : lastName;
  for (std::size_t k = 1; k <= lastName && k <= line.count && k <= CommandLine::kept; ++k) {
    if (line.cut[k - 1]) {
      Finish(verdictFail, k == plan.resultArgument ? NoResultFileText(line.Argument(k))
                                                   : textOpenError + line.Argument(k));
    }
  }
}

// The result file's name, the argument joined with the plan's suffix; empty
// when the argument is not given.
void RecordResultFileName(const StartUpPlan& plan, const CommandLine& line) {
  if (plan.resultArgument == 0) return;
  const ShortString name = line.Argument(plan.resultArgument);
  // A suffix that names a file in the folder joins it with one slash: the
  // folder's own trailing slashes are left out.
  std::string_view joined = name.View();
  if (plan.resultSuffix.starts_with('/')) {
    while (joined.ends_with('/')) joined.remove_suffix(1);
  }
  // Joined, the name must stay whole, or the verdict would go elsewhere.
  if (joined.size() + plan.resultSuffix.size() > ShortString::capacity) {
    Finish(verdictFail, NoResultFileText(name));
  }
  resultFileName = ShortString(joined);
  if (!name.Empty()) resultFileName.Append(plan.resultSuffix);
}

// Standard input taken first when the output is read from it; then every
// reader named its file, and only then opened, in the plan's order.
void NameAndOpenReaders(const StartUpPlan& plan, const CommandLine& line) {
  const bool outputOnStandardInput = plan.fileArgument[roleOutput] == 0;
  const host::FileHandle standardInput =
      outputOnStandardInput ? host::StandardInput() : host::noFile;
  FileReader* const readers[3] = {&inputReader, &outputReader, &answerReader};
  // Every file is named before any opens: Finish compares the result file
  // with each of them, also with those the run ends before opening.
  for (const ReaderRole role : plan.openingOrder) {
    if (role == roleOutput && outputOnStandardInput) {
      outputReader.NameStream(standardInput, roleOutput);
    } else {
      readers[role]->Name(line.Argument(plan.fileArgument[role]), role);
    }
  }
  for (const ReaderRole role : plan.openingOrder) {
    if (role == roleOutput && outputOnStandardInput) {
      outputReader.OpenStream(standardInput, roleOutput);
    } else {
      readers[role]->Open(line.Argument(plan.fileArgument[role]), role);
    }
  }
}

}  // namespace

void StartRun(const StartUpPlan& plan) {
  const CommandLine line = CutCommandLine(host::CommandLineText());
  CheckCommandLine(plan, line);
  RefuseCutNames(plan, line);
  RecordResultFileName(plan, line);
  NameAndOpenReaders(plan, line);
}

void StartUp() {
  static constexpr StartUpPlan plan{.fewest = 3,
                                    .most = 4,
                                    .usage = [] { return UsageText(host::ProgramPath()); },
                                    .checkArguments = nullptr,
                                    .fileArgument = {1, 2, 3},
                                    .resultArgument = 4,
                                    .resultSuffix = {},
                                    .openingOrder = {roleInput, roleOutput, roleAnswer}};
  StartRun(plan);
}
