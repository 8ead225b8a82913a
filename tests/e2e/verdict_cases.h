// tests/e2e/verdict_cases.h: whole runs of the checker, each with the files
// it is given and the verdict it must reach; shared by every host's
// end-to-end tests.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"

struct VerdictCase {
  std::string name;
  std::optional<std::string> input;   // the test's input; none: no such file
  std::optional<std::string> output;  // the contestant's output; none: no such file
  int verdict;                        // 0, 1, 2 or 5
  std::string status;                 // UTF-8, as the console shows it
  std::string comment;                // UTF-8
};

// Test names carry the case's name; this keeps gtest from dumping its bytes.
inline void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

// The files are named in.txt, out.txt and ans.txt; the answer file is empty.
const std::vector<VerdictCase>& VerdictCases();

// What the console shows for a case: status, space, comment, space, CR LF,
// as UTF-8 without colours.
std::string ConsoleText(const VerdictCase& c);

// The result file's bytes for a case that writes one.
std::string ResultFileBytes(const VerdictCase& c);

// Runs the checker of one host with the arguments in the directory.
using CheckerRun =
    std::function<RunResult(const std::vector<std::string>& args, const std::string& directory)>;

// The case's files laid in a fresh temporary directory.
class CaseFiles {
 public:
  explicit CaseFiles(const VerdictCase& c);
  TempDir dir;
};

// Runs the case with three names and checks exit code, standard error and
// that standard output stays empty.
void ExpectConsoleMode(const VerdictCase& c, const CheckerRun& run);

// Runs the case with a result file over an earlier one and checks the file's
// bytes and exit code 0, or, for a failure, the console, exit code 5 and the
// earlier file left as it was.
void ExpectResultFileMode(const VerdictCase& c, const CheckerRun& run);

// A folder given as the contestant's output, on the accepted case's files:
// a missing file, a presentation error, on every host.
void ExpectFolderAsOutputIsAMissingFile(const CheckerRun& run);

// Runs every example of the folder (input.txt, output.txt, answer.txt in a
// folder of its own) and checks that the console shows its
// expected-console.txt and that the exit code is the one of that status;
// then with a result file in a temporary directory: exit code 0, the console
// silent and the file written, or for a failure (5) the same console and no
// file.
void ExpectExamples(const std::string& examplesDir, const CheckerRun& run);

// Calls whose names hold the byte, at each place of three names and of four:
// the file so named exists beside in.txt, out.txt, ans.txt and an earlier
// result.txt. A refused call shows the usage text and leaves every file byte
// for byte; otherwise the byte is an ordinary one and the call is judged as
// if the name had none.
void ExpectNamesHoldingByte(char byte, bool refused, const std::string& usage,
                            const CheckerRun& run);
