// fuzz/whole_run_fuzz.cpp: whole runs of the checker in this process, from
// start-up to the end, on the fake host, with arbitrary test input and
// contestant output. Every run must end once, in one verdict of the allowed
// set, with a console comment line of at most 255 bytes or a result file of
// exactly three CR LF lines, and with the verdict and comment that the
// reference judge gives. A read failure injected into a file must either end
// the run with the read error or change nothing at all.
//
// Input: the layout of fuzz/layout.h (ReadWholeRun): two bytes of settings
// (result-file mode, read size, missing files, an injected read failure and
// its offset), then the test input, "@@", and the contestant's output.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer.h"
#include "checklib/start_up.h"
#include "fuzz/finding.h"
#include "fuzz/layout.h"
#include "fuzz/reference.h"
#include "tests/support/cp866_text.h"
#include "tests/support/fake_host.h"

namespace {

using fuzz_support::Finding;
using fuzz_support::Require;
using fuzz_support::RequireEqual;

constexpr std::size_t never = FakeFile::npos;

struct Run {
  std::optional<std::string> input;
  std::optional<std::string> output;
  std::optional<std::string> answer;
  bool resultFile = false;
  std::size_t chunk = 0;
  std::size_t failInputAt = never;
  std::size_t failOutputAt = never;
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
};

void AddFile(const std::string& name, const std::optional<std::string>& bytes, std::size_t chunk,
             std::size_t failAt) {
  if (!bytes) return;
  FakeFile& file = Host().files[name];
  file.bytes = *bytes;
  file.chunk = chunk;
  file.failReadAt = failAt;
}

Seen Perform(const Run& run) {
  ResetRun();
  AddFile("in", run.input, run.chunk, run.failInputAt);
  AddFile("out", run.output, run.chunk, run.failOutputAt);
  AddFile("ans", run.answer, run.chunk, never);
  Host().commandLine = run.resultFile ? "in out ans res" : "in out ans";
  Seen seen;
  seen.exitCode = RunToEnd([] {
    StartUp();
    RunChecker();
  });
  const FakeHost& host = Host();
  seen.ends = host.ends;
  seen.beeps = host.beeps;
  seen.console = host.console;
  seen.consoleBytes = host.consoleBytes;
  seen.created = host.created;
  seen.opened = host.readersOpened;
  seen.closed = host.readersClosed;
  return seen;
}

const std::string& StatusText(int verdict) {
  static const std::string texts[] = {Cp866Bytes("ok"), Cp866Bytes("WA Неверный ответ"),
                                      Cp866Bytes("PE Неверный формат вывода"),
                                      Cp866Bytes("ОШИБКА")};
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
  const reference::Ending expected = reference::Judge(run.input, run.output);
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMisuseHook(fuzz_support::AbortOnMisuse);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz_layout::WholeRunCase c =
      fuzz_layout::ReadWholeRun(std::string_view(reinterpret_cast<const char*>(data), size));

  Run run;
  if (!c.inputMissing) run.input = c.input;
  run.output = c.output;
  if (!c.answerMissing) run.answer = c.answerIsOutput ? run.output.value_or("") : "";
  run.resultFile = c.resultFile;
  run.chunk = c.chunk;

  const Seen clean = Perform(run);
  CheckShape(run, clean);
  CheckJudgement(run, clean);

  if (c.failOutput || c.failInput) {
    Run faulty = run;
    if (c.failOutput) faulty.failOutputAt = c.failAt;
    if (c.failInput) faulty.failInputAt = c.failAt;
    const Seen faulted = Perform(faulty);
    CheckShape(faulty, faulted);
    CheckFault(faulty, clean, faulted);
  }
  return 0;
}
