// conventions/start_ups.cpp
#include "conventions/start_ups.h"

#include "checklib/message.h"
#include "checklib/run.h"
#include "checklib/start_up.h"
#include "conventions/cms_report.h"
#include "conventions/kattis_report.h"
#include "host/process.h"
#include "host/streams.h"

namespace {

constexpr ShortString testlibArguments =
    Cp866(" <input file> <output file> <answer file> [<report file> [-appes]]");
constexpr ShortString kattisArguments =
    Cp866(" <input file> <answer file> <feedback dir> [<argument>...] < <output file>");
constexpr ShortString cmsArguments = Cp866(" <input file> <correct output> <contestant output>");
constexpr std::string_view xmlSwitch = "-appes";
constexpr std::string_view englishArgument = "english";

ShortString TestlibUsage() { return UsageLine(host::ProgramPath(), testlibArguments); }
ShortString KattisUsage() { return UsageLine(host::ProgramPath(), kattisArguments); }
ShortString CmsUsage() { return UsageLine(host::ProgramPath(), cmsArguments); }

}  // namespace

// The plain report is selected before the command line is taken, so that a wrong argument count is
// already reported in this convention. The XML report replaces it only once the switch and the
// names have passed.
void TestlibStartUp(const Report& plainReport, const Report& xmlReport) {
  SelectReport(plainReport);
  const CommandLine line = TakeCommandLine(3, 5, TestlibUsage);
  // Checked while resultFileName is still unset, so a wrong fifth argument ends the run without
  // touching the file named by the fourth.
  if (line.count == 5 && line.Argument(5).View() != xmlSwitch) Finish(verdictFail, TestlibUsage());
  RefuseCutNames(line, 4, 4);
  if (line.count == 5) SelectReport(xmlReport);
  // Recorded before the readers open, so a run that ends while opening them already has its report
  // file.
  resultFileName = line.Argument(4);
  inputReader.Open(line.Argument(1), roleInput);
  outputReader.Open(line.Argument(2), roleOutput);
  answerReader.Open(line.Argument(3), roleAnswer);
}

void KattisStartUp() {
  SelectReport(kattisReport);
  // Before anything can form a text, a wrong command line included.
  if (KattisAsksForEnglish(host::CommandLineText())) UseLanguage(languageEnglish);
  // The upper limit is the largest size_t: any number of extra arguments is taken.
  const CommandLine line = TakeCommandLine(3, static_cast<std::size_t>(-1), KattisUsage);
  RefuseCutNames(line, 3, 3);
  const ShortString directory = line.Argument(3);
  // Joined, the name must stay whole, or the message would go elsewhere.
  if (directory.Length() + judgeMessageFile.size() > ShortString::capacity) {
    Finish(verdictFail, NoResultFileText(directory));
  }
  // Set only once the joined name is known to fit; until then a failure has no file to go to.
  resultFileName = directory;
  resultFileName.Append(judgeMessageFile);
  // Taken before any file is opened, which could otherwise take the place of
  // a standard input the process was started without.
  const host::FileHandle contestantOutput = host::StandardInput();
  inputReader.Open(line.Argument(1), roleInput);
  outputReader.OpenStream(contestantOutput, roleOutput);
  answerReader.Open(line.Argument(2), roleAnswer);
}

// The search begins at argument 4, past the three names, so a feedback directory called "english"
// does not change the language.
bool KattisAsksForEnglish(std::string_view commandLineText) {
  return HoldsArgument(commandLineText, 4, englishArgument);
}

void CmsStartUp() {
  SelectReport(cmsReport);
  const CommandLine line = TakeCommandLine(3, 3, CmsUsage);
  RefuseCutNames(line, 3, 0);
  inputReader.Open(line.Argument(1), roleInput);
  // The contestant's output comes last on this command line, so arguments 3 and 2 are crossed
  // here; swapping them would judge the correct output against the contestant's.
  outputReader.Open(line.Argument(3), roleOutput);
  answerReader.Open(line.Argument(2), roleAnswer);
}
