// fuzz/whole_run_fuzz.cpp: whole runs of the checker in this process, from
// start-up to the end, on the fake host, with arbitrary test input and
// contestant output, through the checker's own start-up and report or
// through those of a program for another testing system. Every run must end
// once, in one verdict of the allowed set, with a console comment line of at
// most 255 bytes or a result file of exactly three CR LF lines (for the other
// systems: their exit codes, one-line UTF-8 texts without a control byte,
// escaped XML, no file but theirs), and with the verdict and comment that
// the reference judge gives. A read failure injected into a file must either
// end the run with the read error or change nothing at all. An open that the
// system fails for want of resources is a checker failure naming the file,
// and a written file that is another name of a file the run has open for
// reading is never written: a failure naming it. The fault that
// checker-explain finds reading the same files again (explain/analysis.h)
// must be the one the judge ended with: its verdict, and the comment it
// implies.
//
// Input: the layout of fuzz/layout.h (ReadWholeRun): three bytes of settings
// (result-file mode, read size, missing files, an injected read failure and
// its offset, the program's report, a failing open, a written file that is
// one read), then the test input, "@@", and the contestant's output.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checker/answer.h"
#include "checklib/start_up.h"
#include "conventions/cms.h"
#include "conventions/kattis.h"
#include "conventions/pc2.h"
#include "conventions/sio2.h"
#include "conventions/testlib.h"
#include "explain/analysis.h"
#include "fuzz/finding.h"
#include "fuzz/layout.h"
#include "tests/support/convention_model.h"
#include "tests/support/cp866_text.h"
#include "tests/support/fake_host.h"
#include "tests/support/reference.h"

namespace {

using convention_model::Program;
using fuzz_support::Finding;
using fuzz_support::Require;
using fuzz_support::RequireEqual;

constexpr std::size_t never = FakeFile::npos;

struct Run {
  std::optional<Program> program;  // none: the checker itself
  bool xml = false;
  std::optional<std::string> input;
  std::optional<std::string> output;
  std::optional<std::string> answer;
  bool resultFile = false;
  std::size_t chunk = 0;
  std::size_t failInputAt = never;
  std::size_t failOutputAt = never;
  unsigned openFault = 0;  // fuzz_layout::WholeRunCase
  unsigned writtenIs = 0;
};

// Everything a run left behind that can be seen from outside.
struct Seen {
  int exitCode = -1;
  int ends = 0;
  int beeps = 0;
  ConsoleEvents console;
  std::string consoleBytes;
  std::map<std::string, std::string> created;
  std::vector<std::string> opened;
  std::vector<std::string> closed;
  std::string standardOutput;
  std::string standardError;
};

bool IsTestlibFamily(const Run& run) {
  return run.program == Program::testlib || run.program == Program::ejudge;
}

// The command line each program is given, with a report file under testlib
// and ejudge in result-file mode (always in the XML forms).
std::string CommandLineOf(const Run& run) {
  if (run.program == Program::kattis) return "in ans fb";
  if (run.program == Program::cms) return "in ans out";
  if (run.program == Program::sio2) return "in out ans";
  if (run.program == Program::pc2) return "in out ans res";
  return run.xml ? "in out ans res -appes" : run.resultFile ? "in out ans res" : "in out ans";
}

void StartUpOf(const std::optional<Program>& program) {
  if (!program) {
    StartUp();
    return;
  }
  switch (*program) {
    case Program::testlib:
      TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer);
      return;
    case Program::ejudge:
      TestlibStartUp(ejudgeReport, ejudgeXmlReport, AcceptedAnswer);
      return;
    case Program::kattis:
      KattisStartUp();
      return;
    case Program::cms:
      CmsStartUp();
      return;
    case Program::pc2:
      Pc2StartUp();
      return;
    case Program::sio2:
      Sio2StartUp();
      return;
  }
}

void AddFile(const std::string& name, const std::optional<std::string>& bytes, std::size_t chunk,
             std::size_t failAt) {
  if (!bytes) return;
  FakeFile& file = Host().files[name];
  file.bytes = *bytes;
  file.chunk = chunk;
  file.failReadAt = failAt;
}

// The name of each role's file on the fake host, by the layout's numbering.
std::string RoleFile(const Run& run, unsigned role) {
  if (role == 1) return "in";
  if (role == 2) return run.program == Program::kattis ? FakeHost::standardInput : "out";
  return "ans";
}

// The name under which the program's one file is written.
std::string FileNameOf(const Run& run) {
  return run.program == Program::kattis ? "fb/" + convention_model::kattisMessageFile : "res";
}

// Whether the run writes a file of its own.
bool WritesAFile(const Run& run) {
  if (!run.program || run.program == Program::testlib || run.program == Program::ejudge) {
    return run.resultFile || run.xml;
  }
  return run.program == Program::kattis || run.program == Program::pc2;
}

Seen Perform(const Run& run) {
  ResetRun();
  AddFile("in", run.input, run.chunk, run.failInputAt);
  AddFile(run.program == Program::kattis ? FakeHost::standardInput : "out", run.output, run.chunk,
          run.failOutputAt);
  AddFile("ans", run.answer, run.chunk, never);
  // A resource fault fails the open whether or not the file is there.
  if (run.openFault != 0) Host().files[RoleFile(run, run.openFault)].resourceFault = true;
  if (run.writtenIs != 0 && WritesAFile(run)) {
    Host().links[FileNameOf(run)] = RoleFile(run, run.writtenIs);
  }
  Host().commandLine = CommandLineOf(run);
  Seen seen;
  seen.exitCode = RunToEnd([&run] {
    StartUpOf(run.program);
    RunChecker();
  });
  const FakeHost& host = Host();
  seen.ends = host.ends;
  seen.beeps = host.beeps;
  seen.console = host.console;
  seen.consoleBytes = host.consoleBytes;
  seen.created = host.created;
  // A file written through the link to a missing file is the program's own.
  const auto link = host.links.find(FileNameOf(run));
  if (link != host.links.end()) {
    auto written = seen.created.extract(link->second);
    if (written) {
      written.key() = link->first;
      seen.created.insert(std::move(written));
    }
  }
  seen.opened = host.readersOpened;
  seen.closed = host.readersClosed;
  seen.standardOutput = host.standardOutput;
  seen.standardError = host.standardError;
  return seen;
}

// The status text as code page 866 bytes.
const std::string& StatusText(int verdict) {
  static const std::string texts[] = {
      Cp866Bytes(convention_model::StatusText(0)), Cp866Bytes(convention_model::StatusText(1)),
      Cp866Bytes(convention_model::StatusText(2)), Cp866Bytes(convention_model::StatusText(5))};
  return texts[verdict == 5 ? 3 : verdict];
}

// The console of a run that shows a status in its colour, then the comment
// line: both as code page 866 bytes.
ConsoleEvents ShownConsole(int colour, const std::string& status, bool beep,
                           const std::string& line) {
  ConsoleEvents shown{ColourEvent(colour), ConsoleEvent{eventText, 0, status}};
  if (beep) shown.push_back(BeepEvent());
  shown.insert(shown.end(), {ColourEvent(7), ConsoleEvent{eventText, 0, line}, RestoreEvent()});
  return shown;
}

// Which readers are open when the run first ends, and how it ends if its
// start-up ends it: the files are opened in the order input, output, answer
// (Kattis takes its standard input first, and it is always there); a
// missing output ends the run before the answer is opened, a failed open at
// once.
struct StartUpEnd {
  bool open[4] = {};  // by the layout's numbering of the roles
  std::optional<reference::Ending> ending;
};

StartUpEnd StartUpOf(const Run& run) {
  StartUpEnd end;
  const bool kattis = run.program == Program::kattis;
  const std::optional<std::string>* files[4] = {nullptr, &run.input, &run.output, &run.answer};
  for (unsigned role = 1; role <= 3; ++role) {
    if (role == 2 && kattis) {
      end.open[2] = true;
      continue;
    }
    if (run.openFault == role) {
      end.ending = reference::Ending{5, reference::OpenError(RoleFile(run, role)), false};
      return end;
    }
    end.open[role] = files[role]->has_value();
    if (role == 2 && !end.open[2]) return end;
  }
  return end;
}

// The file the program would write is one the command line names for
// reading, and one that is there: it is compared whether it was opened or
// not (Kattis's standard input is always there; a file whose open fails is
// there too).
bool Refused(const Run& run) {
  if (run.writtenIs == 0 || !WritesAFile(run)) return false;
  if (run.program == Program::kattis && run.writtenIs == 2) return true;
  const std::optional<std::string>* files[4] = {nullptr, &run.input, &run.output, &run.answer};
  return run.openFault == run.writtenIs || files[run.writtenIs]->has_value();
}

// How the run ends by its own judgement, whatever becomes of its file.
reference::Ending OwnEnding(const Run& run) {
  const StartUpEnd end = StartUpOf(run);
  if (end.ending) return *end.ending;
  return reference::Judge(run.input, run.output);
}

// How the checker's run must end: a refused result file is the failure
// naming it, unless the run failed of its own, which writes nothing anyway
// and shows its own cause.
reference::Ending ExpectedEnding(const Run& run) {
  const reference::Ending own = OwnEnding(run);
  if (Refused(run) && own.verdict != 5) {
    return reference::Ending{5, reference::NoResultFile(FileNameOf(run)), false};
  }
  return own;
}

// What every run must look like, whatever its input.
void CheckShape(const Run& run, const Seen& seen) {
  RequireEqual(1, seen.ends, "the run ends exactly once");
  const int v = seen.exitCode;
  Require(v == 0 || v == 5 || (!run.resultFile && (v == 1 || v == 2)), "exit code allowed");
  if (v == 5) {
    RequireEqual(0, static_cast<long>(seen.closed.size()), "a failure closes no reader");
  } else {
    Require(seen.closed == seen.opened, "every opened reader closed, in order");
  }

  if (run.resultFile && v == 0) {
    RequireEqual(ConsoleEvents{RestoreEvent()}, seen.console, "result-file mode shows nothing");
    Require(seen.created.size() == 1 && seen.created.count("res") == 1, "one result file");
    const std::string& file = seen.created.at("res");
    // Three lines, each ended by CR LF, and no other line control.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < file.size()) {
      const std::size_t end = file.find("\r\n", at);
      Require(end != std::string::npos, "result file ends with CR LF");
      lines.push_back(file.substr(at, end - at));
      Require(lines.back().find_first_of("\r\n") == std::string::npos, "no stray CR or LF");
      at = end + 2;
    }
    RequireEqual(3, static_cast<long>(lines.size()), "result file lines");
    const std::string number = ".Result Number = ";
    const std::string description = ".Result Description = ";
    const std::string comments = ".Check Comments = ";
    Require(lines[0].size() == number.size() + 1 && lines[0].starts_with(number),
            "result number line");
    const int written = lines[0].back() - '0';
    Require(written >= 0 && written <= 2, "result number is 0, 1 or 2");
    RequireEqual(description + StatusText(written), lines[1], "result description line");
    Require(lines[2].starts_with(comments), "result comment line");
    Require(lines[2].size() - comments.size() <= 255, "result comment at most 255 bytes");
    return;
  }

  Require(seen.created.empty(), "no result file on the console path");
  RequireEqual(v == 5 ? 1 : 0, seen.beeps, "a beep exactly for a failure");
  const std::string& status = StatusText(v);
  Require(seen.consoleBytes.starts_with(status), "status text of the exit code");
  const std::string line = seen.consoleBytes.substr(status.size());
  Require(line.size() <= 255, "console comment line at most 255 bytes");
  Require(line.starts_with(" "), "comment line starts with a space");
  Require(line.size() == 255 || line.ends_with(" \r\n"), "comment line ends with space, CR, LF");
  const std::size_t lineControl = line.find_first_of("\r\n");
  Require(lineControl == std::string::npos || lineControl + 2 >= line.size(),
          "CR and LF only at the end of the comment line");
  // What the console shows: each byte as its glyph.
  for (const ConsoleEvent& event : seen.console) {
    for (const char c : Glyphs(event.bytes)) {
      const auto b = static_cast<unsigned char>(c);
      Require(b >= 32 || b == '\r' || b == '\n', "no control byte reaches the console");
      Require(b != 0x7F, "no DEL reaches the console");
    }
  }
}

// What the run must have done, by the reference's judgement.
void CheckJudgement(const Run& run, const Seen& seen) {
  const reference::Ending expected = ExpectedEnding(run);
  if (run.resultFile && expected.verdict != 5) {
    RequireEqual(0, seen.exitCode, "exit code in result-file mode");
    const auto found = seen.created.find("res");
    Require(found != seen.created.end(), "result file written");
    RequireEqual(".Result Number = " + std::to_string(expected.verdict) +
                     "\r\n.Result Description = " + StatusText(expected.verdict) +
                     "\r\n.Check Comments = " + expected.comment + "\r\n",
                 found->second, "result file");
    return;
  }
  const int colour = expected.verdict == 0 ? 10 : expected.extraOutput ? 11 : 12;
  RequireEqual(expected.verdict, seen.exitCode, "exit code");
  RequireEqual(ShownConsole(colour, StatusText(expected.verdict), expected.verdict == 5,
                            reference::Cut(" " + expected.comment + " \r\n")),
               seen.console, "console");
}

// A read failure ends the run with the read error, or was never reached.
void CheckFault(const Run& run, const Seen& clean, const Seen& faulted) {
  const bool unchanged = faulted.exitCode == clean.exitCode && faulted.console == clean.console &&
                         faulted.created == clean.created && faulted.closed == clean.closed;
  if (unchanged) return;
  const auto readError = [](const std::string& suffix) {
    return ShownConsole(12, StatusText(5), true, " " + reference::ReadError() + suffix + " \r\n");
  };
  const bool reported = faulted.exitCode == 5 && faulted.created.empty() &&
                        faulted.closed.empty() &&
                        ((run.failOutputAt != never && faulted.console == readError("")) ||
                         (run.failInputAt != never && faulted.console == readError(" (in)")));
  if (!reported)
    Finding("a read failure is reported or changes nothing", Describe(clean.console),
            Describe(faulted.console));
}

// What a program for another testing system must leave for a judgement: its
// exit code, both streams and its files.
struct Expected {
  int exitCode = -1;
  std::string standardOutput;
  std::string standardError;
  std::map<std::string, std::string> created;
};

// The report form of testlib and ejudge follows the command line.
convention_model::ReportForm ReportFormOf(const Run& run) {
  return run.xml          ? convention_model::ReportForm::xml
         : run.resultFile ? convention_model::ReportForm::plain
                          : convention_model::ReportForm::none;
}

// A refused run never writes its file: it ends in the failure naming it,
// after the line of its own failure if it had one.
Expected ExpectedOf(const Run& run, const reference::Ending& ending) {
  const convention_model::Outcome outcome =
      Refused(run)
          ? convention_model::UnwrittenFile(*run.program, ending.verdict, Glyphs(ending.comment),
                                            Glyphs(reference::NoResultFile(FileNameOf(run))))
          : convention_model::ExpectedOutcome(
                *run.program, ReportFormOf(run), ending.verdict, Glyphs(ending.comment),
                FileNameOf(run), convention_model::AcceptedAnswer(run.output.value_or("")));
  Expected expected;
  expected.exitCode = outcome.exitCode;
  expected.standardOutput = outcome.standardOutput;
  expected.standardError = outcome.standardError;
  if (outcome.file) expected.created[FileNameOf(run)] = *outcome.file;
  return expected;
}

bool Matches(const Expected& expected, const Seen& seen) {
  return seen.exitCode == expected.exitCode && seen.standardOutput == expected.standardOutput &&
         seen.standardError == expected.standardError && seen.created == expected.created;
}

std::string Described(const Seen& seen) {
  std::string text = "exit " + std::to_string(seen.exitCode) + " out[" + seen.standardOutput +
                     "] err[" + seen.standardError + "]";
  for (const auto& [name, bytes] : seen.created) text += " " + name + "[" + bytes + "]";
  return text;
}

std::string Described(const Expected& expected) {
  Seen seen;
  seen.exitCode = expected.exitCode;
  seen.standardOutput = expected.standardOutput;
  seen.standardError = expected.standardError;
  seen.created = expected.created;
  return Described(seen);
}

// UTF-8 text of glyphs: no control byte but the line ends the convention
// writes, no DEL, no escape character.
void RequireNoControlBytes(const std::string& text, const char* what) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    Require((b >= 32 && b != 0x7F) || b == '\n', what);
  }
}

// An XML text: no raw markup, and every & the start of an entity; with
// lineEnds, no CR or LF but as character references.
void RequireEscaped(const std::string& content, bool lineEnds) {
  Require(content.find_first_of(lineEnds ? "<>\"\r\n" : "<>\"") == std::string::npos,
          "no raw markup in the text");
  for (std::size_t at = content.find('&'); at != std::string::npos;
       at = content.find('&', at + 1)) {
    const std::string_view rest = std::string_view(content).substr(at);
    Require(rest.starts_with("&amp;") || rest.starts_with("&lt;") || rest.starts_with("&gt;") ||
                rest.starts_with("&quot;") ||
                (lineEnds && (rest.starts_with("&#13;") || rest.starts_with("&#10;"))),
            "every & begins an entity");
  }
}

// The XML report: the one line, and markup only where the report puts it.
void RequireXmlShape(const std::string& file) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"";
  Require(file.starts_with(head) && file.ends_with("</result>\n"), "XML report's frame");
  const std::size_t open = file.find("\">", head.size());
  Require(open != std::string::npos, "XML outcome closed");
  const std::string content =
      file.substr(open + 2, file.size() - (open + 2) - std::string("</result>\n").size());
  RequireEscaped(content, false);
}

// PC^2's result file: the one line, one of the four outcomes, the name
// given, and markup only where the report puts it.
void RequirePc2Shape(const std::string& file) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"";
  Require(file.starts_with(head) && file.ends_with("</result>\n"), "result file's frame");
  const std::size_t outcomeEnd = file.find("\" security=\"res\">", head.size());
  Require(outcomeEnd != std::string::npos, "outcome, then security the name given");
  const std::string outcome = file.substr(head.size(), outcomeEnd - head.size());
  bool known = false;
  for (const int verdict : convention_model::settledVerdicts)
    known = known || outcome == convention_model::Pc2Outcome(verdict);
  Require(known, "one of PC^2's four judgement names");
  const std::size_t start = outcomeEnd + std::string("\" security=\"res\">").size();
  const std::string content =
      file.substr(start, file.size() - start - std::string("</result>\n").size());
  RequireEscaped(content, true);
}

// What every run of another system's program must look like, whatever its
// input.
void CheckOtherShape(const Run& run, const Seen& seen) {
  RequireEqual(1, seen.ends, "the run ends exactly once");
  RequireEqual(ConsoleEvents{RestoreEvent()}, seen.console, "nothing on the console");
  RequireEqual(0, seen.beeps, "no beep");
  const int v = seen.exitCode;
  const bool pc2 = run.program == Program::pc2;
  // PC^2's exit code tells only whether its result file was written; its
  // file tells a failure.
  const int failure = pc2 ? convention_model::UnwrittenFailure(Program::pc2, "").exitCode
                          : convention_model::ExitCode(*run.program, 5);
  bool allowed = v == failure;
  for (const int verdict : convention_model::settledVerdicts)
    allowed = allowed || v == convention_model::ExitCode(*run.program, verdict);
  Require(allowed, "exit code allowed");
  // PC^2's failure by its outcome attribute, not by its text: a
  // contestant's output may hold the failure's name too, and its quotation
  // marks are escaped.
  const bool failed =
      v == failure || (pc2 && seen.created.contains("res") &&
                       seen.created.at("res").find("outcome=\"" + convention_model::Pc2Outcome(5) +
                                                   "\"") != std::string::npos);
  if (failed) {
    RequireEqual(0, static_cast<long>(seen.closed.size()), "a failure closes no reader");
  } else {
    // In the readers' order, input, output, answer: checker-kattis takes its
    // standard input before it opens the input.
    std::vector<std::string> inOrder;
    for (const std::string name : {"in", "out", FakeHost::standardInput, "ans"}) {
      for (const std::string& opened : seen.opened) {
        if (opened == name) inOrder.push_back(name);
      }
    }
    Require(seen.opened.size() == inOrder.size() && seen.closed == inOrder,
            "every opened reader closed, in order");
  }
  RequireNoControlBytes(seen.standardOutput, "no control byte on standard output");
  RequireNoControlBytes(seen.standardError, "no control byte on standard error");
  for (const auto& [name, bytes] : seen.created)
    RequireNoControlBytes(bytes, "no control byte in a file");

  if (IsTestlibFamily(run)) {
    RequireEqual("", seen.standardOutput, "standard output empty");
    // A refused report file after a failure of the run's own: two.
    const auto lines = std::count(seen.standardError.begin(), seen.standardError.end(), '\n');
    Require(seen.standardError.ends_with("\n") && (lines == 1 || (lines == 2 && Refused(run))),
            "one line on standard error");
    const bool named = (run.resultFile || run.xml) && !Refused(run);
    Require(seen.created.size() == (named ? 1u : 0u) && (!named || seen.created.count("res") == 1),
            "the report file alone, when named and not a file read");
    if (named) {
      const std::string& file = seen.created.at("res");
      if (run.xml) {
        RequireXmlShape(file);
      } else {
        Require(file.find('\n') == std::string::npos, "the report file has no line end");
      }
    }
  } else if ((run.program == Program::kattis || pc2) && Refused(run)) {
    RequireEqual("", seen.standardOutput, "standard output empty");
    Require(seen.created.empty(), "no judgement message or result file over a file read");
    Require(v == failure, "a judgement message or result file that is a file read is a failure");
    // The refusal alone, or after the run's own failure.
    const auto lines = std::count(seen.standardError.begin(), seen.standardError.end(), '\n');
    Require(seen.standardError.ends_with("\n") && (lines == 1 || lines == 2),
            "the failure on standard error, the file holding none");
  } else if (pc2) {
    RequireEqual("", seen.standardOutput, "standard output empty");
    RequireEqual(0, v, "the result file written");
    Require(seen.created.size() == 1 && seen.created.count("res") == 1, "the result file alone");
    RequirePc2Shape(seen.created.at("res"));
    RequireEqual("", seen.standardError, "standard error empty: the result file holds the text");
  } else if (run.program == Program::kattis) {
    RequireEqual("", seen.standardOutput, "standard output empty");
    Require(seen.created.size() == 1 && seen.created.count("fb/judgemessage.txt") == 1,
            "the judgement message alone");
    const std::string& message = seen.created.at("fb/judgemessage.txt");
    Require(message.ends_with("\n") && message.find('\n') + 1 == message.size(),
            "the judgement message is one line");
    RequireEqual("", seen.standardError,
                 "standard error empty: the judgement message holds the text");
  } else if (run.program == Program::sio2) {
    Require(seen.created.empty(), "no file");
    if (v == failure) {
      RequireEqual("", seen.standardOutput, "standard output empty: nothing SIO2 reads");
      Require(seen.standardError.ends_with("\n") &&
                  seen.standardError.find('\n') + 1 == seen.standardError.size(),
              "the failure on standard error, one line");
    } else {
      const std::string& lines = seen.standardOutput;
      const auto count = std::count(lines.begin(), lines.end(), '\n');
      Require(count == 3 && lines.ends_with("\n") &&
                  (lines.starts_with(convention_model::sio2Accepted + "\n") ==
                   lines.ends_with("\n100\n")) &&
                  (lines.ends_with("\n100\n") || lines.ends_with("\n0\n")),
              "three lines on standard output: the word, the comment, the score");
      RequireEqual("", seen.standardError, "standard error empty");
    }
  } else {
    Require(seen.created.empty(), "no file");
    for (const std::string* stream : {&seen.standardOutput, &seen.standardError}) {
      for (std::size_t start = 0; start < stream->size();) {
        const std::size_t end = stream->find('\n', start);
        Require(end != std::string::npos, "every line ended");
        const std::string line = stream->substr(start, end - start);
        RequireEqual(convention_model::CmsLine(line), line, "no character that CMS refuses");
        start = end + 1;
      }
    }
    Require(seen.standardOutput == (v == failure ? "" : seen.standardOutput) &&
                (seen.standardOutput == "1.0\n" || seen.standardOutput == "0.0\n" ||
                 (v == failure && seen.standardOutput.empty())),
            "the score on standard output");
  }
}

void CheckOtherJudgement(const Run& run, const Seen& seen) {
  const Expected expected = ExpectedOf(run, OwnEnding(run));
  if (!Matches(expected, seen)) Finding("report", Described(expected), Described(seen));
}

void CheckOtherFault(const Run& run, const Seen& clean, const Seen& faulted) {
  const bool unchanged = faulted.exitCode == clean.exitCode &&
                         faulted.standardOutput == clean.standardOutput &&
                         faulted.standardError == clean.standardError &&
                         faulted.created == clean.created && faulted.closed == clean.closed;
  if (unchanged) return;
  const auto readError = [&run](const std::string& suffix) {
    return ExpectedOf(run, reference::Ending{5, reference::ReadError() + suffix, false});
  };
  const bool reported = faulted.closed.empty() &&
                        ((run.failOutputAt != never && Matches(readError(""), faulted)) ||
                         (run.failInputAt != never && Matches(readError(" (in)"), faulted)));
  if (!reported)
    Finding("a read failure is reported or changes nothing", Described(clean), Described(faulted));
}

// The verdict and comment that the fault checker-explain finds stands for.
// The comment is the judge's whole comment where the fault fixes it, else
// its start.
void CheckExplanation(const Run& run) {
  if (!run.output) return;
  ResetRun();
  AddFile("in", run.input, 0, never);
  AddFile("out", run.output, 0, never);
  const explain::GraphFacts graph = explain::ReadGraph("in");
  const explain::AnswerFacts answer = explain::ReadAnswer("out", graph);
  const reference::Ending judged = reference::Judge(run.input, run.output);
  using explain::Fault;
  int verdict = 1;
  std::string comment;
  bool whole = false;
  const auto tokenComment = [&answer] {
    switch (answer.tokenFault) {
      case explain::TokenFault::end:
        return reference::UnexpectedEnd();
      case explain::TokenFault::tooLong:
        return reference::TooLong();
      case explain::TokenFault::notNumber:
        return reference::Cut(reference::NotAnInteger(answer.badToken));
      default:
        return reference::TooBig();
    }
  };
  switch (answer.fault) {
    case Fault::none:
      verdict = 0;
      whole = true;
      break;
    case Fault::extraOutput:
      verdict = 2;
      comment = reference::ExtraOutput();
      whole = true;
      break;
    case Fault::firstLineTooLong:
      verdict = 2;
      comment = reference::TooLong();
      whole = true;
      break;
    case Fault::brokenInput:
      verdict = 5;
      break;
    case Fault::firstLineWrong:
    case Fault::noForOddCycle:
    case Fault::yesForTwoColoured:
      comment = reference::Cut("\"" + answer.firstLine);
      break;
    case Fault::countToken:
    case Fault::listedToken:
      verdict = 2;
      comment = tokenComment();
      whole = true;
      break;
    case Fault::wrongCount:
      comment = Cp866Bytes("Неверное количество вершин ") + std::to_string(answer.count) +
                Cp866Bytes(" вместо ") + std::to_string(graph.expectedCount);
      whole = true;
      break;
    case Fault::listedTwice:
      comment = Cp866Bytes("Вершина ") + std::to_string(answer.listed[answer.second].value) +
                Cp866Bytes(" указана в ответе дважды");
      whole = true;
      break;
    case Fault::bothSides:
      comment = Cp866Bytes("В ответе есть вершины из пересечения долей");
      whole = true;
      break;
    case Fault::notInGraph:
      comment = Cp866Bytes("В ответе есть вершины не принадлежащие графу");
      whole = true;
      break;
    case Fault::readError:
      Require(false, "checker-explain: a read error without one injected");
      break;
    case Fault::noOutput:
      Require(false, "checker-explain: an output that is there taken for a missing one");
  }
  RequireEqual(judged.verdict, verdict, "checker-explain: the verdict of the fault found");
  if (whole) {
    RequireEqual(judged.comment, comment, "checker-explain: the comment of the fault found");
  } else {
    RequireEqual(judged.comment.substr(0, comment.size()), comment,
                 "checker-explain: the start of the comment of the fault found");
  }
  if (answer.fault == Fault::bothSides) {
    const int a = answer.listed[answer.first].value;
    const int b = answer.listed[answer.second].value;
    Require(graph.sideOf[static_cast<std::size_t>(a)] != graph.sideOf[static_cast<std::size_t>(b)],
            "checker-explain: both sides, two vertices of one side");
    Require(explain::ShortestPath(graph, a, b).size() % 2 == 0,
            "checker-explain: both sides, a path of even length");
  }
  if (!graph.twoColourable && graph.wellFormed) {
    const std::vector<int>& cycle = graph.proofCycle;
    Require(cycle.size() % 2 == 1, "checker-explain: the proof is an odd cycle");
    for (std::size_t i = 0; i < cycle.size(); ++i) {
      const int v = cycle[i];
      const int u = cycle[(i + 1) % cycle.size()];
      const auto& next = graph.neighbours[static_cast<std::size_t>(v)];
      Require(cycle.size() == 1 ? graph.selfLoop[static_cast<std::size_t>(v)] != 0
                                : std::find(next.begin(), next.end(), u) != next.end(),
              "checker-explain: the proof's edges are edges");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMisuseHook(fuzz_support::AbortOnMisuse);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_layout::WholeRunCase c =
      fuzz_layout::ReadWholeRun(std::string_view(reinterpret_cast<const char*>(data), size));

  Run run;
  run.program = c.program;
  run.xml = c.xml;
  if (!c.inputMissing) run.input = c.input;
  run.output = c.output;
  // Standard input is never missing: no output is an empty one.
  if (run.program == Program::kattis) run.output = c.output.value_or("");
  if (!c.answerMissing) run.answer = c.answerIsOutput ? run.output.value_or("") : "";
  run.resultFile = c.resultFile;
  run.chunk = c.chunk;
  run.openFault = c.openFault;
  run.writtenIs = c.writtenIs;

  const bool classic = !run.program;
  CheckExplanation(run);
  const Seen clean = Perform(run);
  if (classic) {
    CheckShape(run, clean);
    CheckJudgement(run, clean);
  } else {
    CheckOtherShape(run, clean);
    CheckOtherJudgement(run, clean);
  }

  if (c.failOutput || c.failInput) {
    // A read failure on its own: against the clean run without the other
    // faults, which decide the run before anything is read or after.
    Run plain = run;
    plain.openFault = 0;
    plain.writtenIs = 0;
    const Seen reference = Perform(plain);
    Run faulty = plain;
    if (c.failOutput) faulty.failOutputAt = c.failAt;
    if (c.failInput) faulty.failInputAt = c.failAt;
    const Seen faulted = Perform(faulty);
    if (classic) {
      CheckShape(faulty, faulted);
      CheckFault(faulty, reference, faulted);
    } else {
      CheckOtherShape(faulty, faulted);
      CheckOtherFault(faulty, reference, faulted);
    }
  }
  return 0;
}
