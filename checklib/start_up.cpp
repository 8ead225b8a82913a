// checklib/start_up.cpp: from the command line to three open readers.
#include "checklib/start_up.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/verdict.h"
#include "host/process.h"

namespace {

constexpr ShortString textUsageHeader =
    Cp866("Тестирующая программа должна вызываться со следующими параметрами:\r\n");
constexpr ShortString textArgumentList =
    Cp866(" <input file> <output file> <answer file> [<result file>]");

}  // namespace

ShortString CommandLine::Argument(std::size_t k) const {
  if (k < 1 || k > count || k > 4) return ShortString();
  return arguments[k - 1];
}

CommandLine CutCommandLine(std::string_view text) {
  CommandLine line;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) <= 32) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
    if (line.count < 4) {
      line.arguments[line.count] = ShortString(text.substr(start, i - start));
      line.cut[line.count] = i - start > ShortString::capacity;
    }
    ++line.count;
  }
  return line;
}

ShortString UsageText(std::string_view programPath) {
  ShortString name(programPath);
  // Only a backslash separates: a forward slash or a drive prefix stays.
  const std::size_t slash = name.View().rfind('\\');
  if (slash != std::string_view::npos) name = ShortString(name.View().substr(slash + 1));
  return textUsageHeader + (name + textArgumentList);
}

void StartUp() {
  const CommandLine line = CutCommandLine(host::CommandLineText());
  // A name with a blank or a quotation mark in it would be cut apart, and a
  // later name could take the result file's place: refused as a wrong count.
  if ((line.count != 3 && line.count != 4) || host::CommandLineAmbiguous()) {
    Finish(verdictFail, UsageText(host::ProgramPath()));
  }
  // A name cut to 255 bytes names another file: judging that one, or writing
  // the verdict there, would be wrong where refusing is safe.
  for (std::size_t k = 1; k <= line.count; ++k) {
    if (line.cut[k - 1]) {
      Finish(verdictFail, (k == 4 ? textNoResultFile : textOpenError) + line.Argument(k));
    }
  }
  resultFileName = line.Argument(4);
  inputReader.Open(line.Argument(1), roleInput);
  outputReader.Open(line.Argument(2), roleOutput);
  answerReader.Open(line.Argument(3), roleAnswer);
}
