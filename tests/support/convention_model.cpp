// tests/support/convention_model.cpp
#include "tests/support/convention_model.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "generated/checker_programs.h"
#include "tests/support/cp866_text.h"
#include "tests/support/reference.h"

namespace convention_model {

namespace {

// Works out what a checker program should leave behind under each judging convention: exit code,
// standard output, standard error and result file. ExpectedOutcome builds the normal case from the
// verdict and comment; UnwrittenFailure and UnwrittenFile start from it and adjust it for a result
// file that could not be written. Verdicts are 0, 1, 2 and 5, and Index folds 5 to 3 so that they
// can index tables of four entries; another value would read outside them.
int Index(int verdict) { return verdict == 5 ? 3 : verdict; }

// A program that is not in the list gets the first entry, testlib's.
const ProgramEntry& EntryOf(Program program) {
  for (const ProgramEntry& entry : Programs()) {
    if (entry.program == program) return entry;
  }
  return Programs().front();
}

}  // namespace

// The list is built on the first call and kept until exit, so references into it, such as the one
// ProgramName returns, stay valid.
const std::vector<ProgramEntry>& Programs() {
  // Each convention's program as the build registered it: its name and
  // whether it has a Windows build come from the record, not from here.
  static const std::vector<ProgramEntry> programs = [] {
    constexpr std::pair<Program, std::string_view> conventions[] = {
        {Program::testlib, "testlib"}, {Program::ejudge, "ejudge"}, {Program::kattis, "kattis"},
        {Program::cms, "cms"},         {Program::pc2, "pc2"},       {Program::sio2, "sio2"},
    };
    std::vector<ProgramEntry> entries;
    for (const auto& [program, convention] : conventions) {
      const CheckerProgram* record = CheckerProgramOf(convention);
      if (record == nullptr) {
        std::fprintf(stderr, "no program is registered for %.*s\n",
                     static_cast<int>(convention.size()), convention.data());
        // A convention without a record ends the run at once, since no expectation could be built
        // for it.
        std::abort();
      }
      entries.push_back({program, std::string(record->name), record->windows});
    }
    return entries;
  }();
  return programs;
}

const std::string& ProgramName(Program program) { return EntryOf(program).name; }

bool HasWindowsBuild(Program program) { return EntryOf(program).windows; }

const std::string& StatusText(int verdict) {
  static const std::string texts[] = {"ok", "WA Неверный ответ", "PE Неверный формат вывода",
                                      "ОШИБКА"};
  return texts[Index(verdict)];
}

// An empty comment adds no trailing space.
std::string StatusLine(int verdict, const std::string& comment) {
  return StatusText(verdict) + (comment.empty() ? "" : " " + comment);
}

// Decodes the UTF-8 text one character at a time and puts U+FFFD in place of control characters
// other than tab, and of everything from U+007F to U+00BF. Line breaks are replaced too, so the
// result is a single line.
std::string CmsLine(const std::string& utf8) {
  std::string line;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte. For D0 96 the length is 2, D0 & 1F gives
    // 10 hex, and shifting by 6 and adding 16 hex gives U+0416.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // The second condition keeps a sequence cut off at the end of the text from being read past
    // it.
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    const bool refused = c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
    line += refused ? std::string("\uFFFD") : utf8.substr(i, length);
    i += length;
  }
  return line;
}

std::string AcceptedAnswer(const std::string& output) {
  // Read as the judge reads it: the data ends at the first byte 26.
  reference::Text text(output);
  if (text.FirstLine() == "YES") return "YES";
  std::string error;
  // When no integer can be read the answer becomes "NO ?", and the error text is dropped.
  const std::optional<std::int32_t> count = text.Integer(false, error);
  return "NO " + (count ? std::to_string(*count) : std::string("?"));
}

// Each table is indexed through Index, so a failure, verdict 5, takes the last column: 6 for
// ejudge, 1 for kattis.
int ExitCode(Program program, int verdict) {
  // Accepted, wrong answer, presentation error, failure.
  static const int testlib[] = {0, 1, 2, 3};
  static const int ejudge[] = {0, 5, 4, 6};
  static const int kattis[] = {42, 43, 43, 1};
  static const int cms[] = {0, 0, 0, 1};
  // The result file written, whatever it says.
  static const int pc2[] = {0, 0, 0, 0};
  // Judged, whatever the verdict; 2 and above is SIO2's checker failure.
  static const int sio2[] = {0, 0, 0, 2};
  switch (program) {
    case Program::testlib:
      return testlib[Index(verdict)];
    case Program::ejudge:
      return ejudge[Index(verdict)];
    case Program::kattis:
      return kattis[Index(verdict)];
    case Program::cms:
      return cms[Index(verdict)];
    case Program::pc2:
      return pc2[Index(verdict)];
    case Program::sio2:
      return sio2[Index(verdict)];
  }
  // Reached only by a value that is none of the enumerators above.
  return -1;
}

const std::string& Pc2Outcome(int verdict) {
  static const std::string outcomes[] = {"accepted", "No - Wrong Answer",
                                         "No - Output Format Error", "No - Other - Contact Staff"};
  return outcomes[Index(verdict)];
}

Outcome ExpectedOutcome(Program program, ReportForm report, int verdict, const std::string& comment,
                        const std::string& resultName, const std::string& accepted) {
  // Whatever a convention does not use keeps its default, so a file that is never assigned means
  // that none is expected.
  Outcome outcome;
  outcome.exitCode = ExitCode(program, verdict);
  const std::string spaced = comment.empty() ? "" : " " + comment;
  switch (program) {
    case Program::testlib:
    case Program::ejudge: {
      static const std::string words[] = {"ok", "wrong answer", "wrong output format", "FAIL"};
      static const std::string outcomes[] = {"accepted", "wrong-answer", "presentation-error",
                                             "fail"};
      // "ok" is followed by what was accepted, which the report file does
      // not hold.
      const std::string word = verdict == 0 ? "ok " + accepted : words[Index(verdict)];
      // With accepted "YES" and no comment, verdict 0 gives "ok YES"; verdict 1 with comment "x"
      // gives "wrong answer x".
      outcome.standardError = word + spaced + "\n";
      // Written for every verdict, failures included.
      if (report == ReportForm::plain) outcome.file = comment;
      if (report == ReportForm::xml) {
        outcome.file = "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"" +
                       outcomes[Index(verdict)] + "\">" + XmlEscaped(comment) + "</result>\n";
      }
      break;
    }
    case Program::kattis:
      // The text once, in the judgement message, failures included: the
      // judge appends standard error to it.
      outcome.file = StatusLine(verdict, comment) + "\n";
      break;
    case Program::pc2: {
      // One line of XML, failures included; CR and LF of the text as
      // references, which a parser keeps.
      std::string text;
      // Line breaks are replaced after XmlEscaped has run, so the ampersands of these references
      // do not pass through it.
      for (const char c : XmlEscaped(StatusLine(verdict, comment))) {
        text += c == '\r' ? "&#13;" : c == '\n' ? "&#10;" : std::string(1, c);
      }
      outcome.file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"" +
                     Pc2Outcome(verdict) + "\" security=\"" + XmlEscaped(resultName) + "\">" +
                     text + "</result>\n";
      break;
    }
    case Program::cms: {
      // The line feed is added after CmsLine, which would otherwise replace it.
      const std::string line = CmsLine(StatusLine(verdict, comment)) + "\n";
      // A failure prints no score at all, which keeps it apart from a wrong answer's 0.0.
      outcome.standardOutput = verdict == 0 ? "1.0\n" : verdict == 5 ? "" : "0.0\n";
      outcome.standardError = verdict == 0   ? "translate:success\n"
                              : verdict == 5 ? line
                                             : "translate:wrong\nADMIN_MESSAGE: " + line;
      break;
    }
    case Program::sio2:
      // Three lines for a judged test; for a failure nothing SIO2 reads,
      // the status line on standard error.
      if (verdict == 5) {
        outcome.standardError = StatusLine(verdict, comment) + "\n";
      } else {
        // The three lines are the outcome word, the status line and the score, 100 or 0.
        outcome.standardOutput = (verdict == 0 ? sio2Accepted : sio2NotAccepted) + "\n" +
                                 StatusLine(verdict, comment) + "\n" +
                                 (verdict == 0 ? "100" : "0") + "\n";
      }
      break;
  }
  return outcome;
}

// The outcome of a failure when the result file cannot be written either.
Outcome UnwrittenFailure(Program program, const std::string& comment) {
  Outcome outcome = ExpectedOutcome(program, ReportForm::none, 5, comment);
  // These two put their message only in the file, so without it the status line has to go to
  // standard error. The others already write there.
  if (program == Program::kattis || program == Program::pc2) {
    outcome.standardError = StatusLine(5, comment) + "\n";
  }
  // ExitCode gives pc2 a 0 for a file that was written, which does not hold here.
  if (program == Program::pc2) outcome.exitCode = 1;
  // Expects no file at all, which is different from an empty one.
  outcome.file.reset();
  return outcome;
}

// Whatever the verdict was, losing the file turns the outcome into a failure that reports the
// refusal.
Outcome UnwrittenFile(Program program, int verdict, const std::string& comment,
                      const std::string& refusal) {
  Outcome outcome = UnwrittenFailure(program, refusal);
  if (verdict == 5) {
    // If the verdict was already a failure, its own message comes first: testlib prints "FAIL"
    // with the comment, then "FAIL" with the refusal.
    outcome.standardError =
        UnwrittenFailure(program, comment).standardError + outcome.standardError;
  }
  return outcome;
}

}  // namespace convention_model
