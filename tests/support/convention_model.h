// tests/support/convention_model.h: what each program for another testing
// system must show and leave for a judgement: its exit codes, its words and
// outcomes, both streams and the one file it writes. The unit tests of the
// reports, the end-to-end tests of the built programs and the whole-run fuzz
// target all check against this one model. It needs no test framework.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace convention_model {

enum class Program { testlib, ejudge, kattis, cms, pc2, sio2 };

// The programs as built, each named once here: the name of its binary
// (without the .exe of the Windows build) and whether it has a Windows build.
struct ProgramEntry {
  Program program;
  std::string name;
  bool windows;
};
const std::vector<ProgramEntry>& Programs();
const std::string& ProgramName(Program program);
bool HasWindowsBuild(Program program);

// The report file of testlib and ejudge: not named, the comment alone, or
// the XML form (a fifth argument asks for it).
enum class ReportForm { none, plain, xml };

// The verdicts these systems know, as the checker's verdict codes.
inline constexpr int settledVerdicts[] = {0, 1, 2, 5};

// The checker's status text of a verdict 0, 1, 2 or 5, in UTF-8.
const std::string& StatusText(int verdict);
// The status text, then a space and the comment if it is not empty.
std::string StatusLine(int verdict, const std::string& comment);

// A line as CMS may read it: each character that CMS refuses (U+0000 to
// U+0008, U+000A to U+001F, U+007F to U+00BF) of the UTF-8 text replaced by
// U+FFFD.
std::string CmsLine(const std::string& utf8);

// What an accepted output was, as the testlib family names it after "ok":
// "YES" when its first line is YES, else "NO", a space and the count it
// gives, in plain decimal.
std::string AcceptedAnswer(const std::string& output);

// The first line SIO2 reads from checker-sio2 for a verdict 0, 1 or 2: "OK"
// for accepted, the one word for every other judged verdict.
inline const std::string sio2Accepted = "OK";
inline const std::string sio2NotAccepted = "WRONG";

// The exit code of a program for a verdict 0, 1, 2 or 5; for 5 it is the
// program's failure.
int ExitCode(Program program, int verdict);

// PC^2's judgement name for a verdict 0, 1, 2 or 5, as the result file's
// outcome.
const std::string& Pc2Outcome(int verdict);

// The file a Kattis-style program writes in its feedback directory.
inline const std::string kattisMessageFile = "judgemessage.txt";

// Everything a program leaves for a judgement.
struct Outcome {
  int exitCode = -1;
  std::string standardOutput;
  std::string standardError;
  // The one file the program writes, if any: the testlib family's report
  // file when named, Kattis's judgement message, PC^2's result file.
  std::optional<std::string> file;
};

// What the program makes of a verdict 0, 1, 2 or 5 with its comment, given
// as the UTF-8 glyphs of the comment's bytes, already cut to 255 bytes. The
// report form counts only for testlib and ejudge, the result file's name as
// given (UTF-8) only for PC^2, which writes it back; what was accepted
// (AcceptedAnswer) only for testlib and ejudge, which name it after "ok".
Outcome ExpectedOutcome(Program program, ReportForm report, int verdict, const std::string& comment,
                        const std::string& resultName = "", const std::string& accepted = "");

// What a program leaves for a failure with the comment when its own file
// (the report file, the judgement message) was not written, as when it is
// a file being read or cannot be created: no file, and for Kattis and PC^2
// the text on standard error, since their file does not hold it.
Outcome UnwrittenFailure(Program program, const std::string& comment);

// What a program leaves when its own file was not written for a judgement
// of the verdict and comment, because writing it failed or was refused
// with the refusal's text ("Невозможно создать файл с результатом
// проверки" and the name): the failure with that text, no file, and before
// it, for a failure of its own, that failure's line.
Outcome UnwrittenFile(Program program, int verdict, const std::string& comment,
                      const std::string& refusal);

}  // namespace convention_model
