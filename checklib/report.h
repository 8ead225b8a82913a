// checklib/report.h: how a judgement leaves the program, as one replaceable
// part.
//
// Finish (checklib/run.h, where the run's end is written) hands the settled
// judgement to the report in force, which delivers it: whatever the testing
// system and the person at the console are to see (console text and
// colours, a beep, a result file) and the exit code, and whether the run
// failed, from which Finish ends the process.
//
// The classic report (checklib/classic_report.h) is in force unless a
// program selects another. A convention of another testing
// system is added by writing one more report and a start-up that selects it
// (SelectReport, checklib/run.h); neither the judge nor the reader changes.
//
// Writing a report:
// - deliver gets the judgement and the run's result file (ResultFile): its
//   name, empty when the command line named none, and whether Finish refused
//   it. A refused file is never opened: it is the failure of a file that
//   cannot be created, and a report that writes its file on failures too
//   shows the run's own failure first, then the refusal. deliver does all
//   its showing and writing, in its own order, and returns; it never calls
//   Finish and never ends the process.
//   The run's readers may still be open, and a report must not read them.
// - Verdicts 3 and 4 reach deliver as given; WithValidVerdict (verdict.h)
//   turns them into the checker failure every convention so far reports.
//   StatusText (verdict.h) gives the status text of a verdict, IntToText
//   (numfmt/int_to_text.h) with width 0 a number in plain decimal.
// - A failure of the report's own output (a result file that cannot be made)
//   is for the report to turn into whatever its convention calls for,
//   usually a checker failure.
// - The answer's failed is true when the run ended in a checker failure:
//   the readers are then left open (the process's end releases them) and the
//   run's result file name is cleared.
// - A report is a constant record: define it as `constexpr Report` or
//   `const Report` with a constant initializer, so that it is ready before
//   main without any work; state of its own, if any, belongs in
//   zero-initialised storage of its file, set by its start-up.
//
// A report that tells only by its exit code, and its program:
//
//   Delivery DeliverByExitCode(const Judgement& given, const ResultFile&) {
//     const Judgement judgement = WithValidVerdict(given);
//     const bool failed = judgement.verdict == verdictFail;
//     return Delivery{failed ? std::uint8_t{3} : std::uint8_t{judgement.verdict != 0}, failed};
//   }
//   constexpr Report exitCodeReport{DeliverByExitCode};
//
//   int main(int argc, char** argv) {
//     host::ProcessStart(argc, argv);
//     SelectReport(exitCodeReport);  // before StartUp, which may end the run
//     StartUp();
//     RunChecker();
//   }
//
// A report is a record of one function pointer rather than a class with a
// virtual operation: the library's objects are plain records, and selecting
// a report is storing one pointer.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/short_string.h"
#include "checklib/verdict.h"

// What a report answers once it has delivered a judgement.
struct Delivery {
  // The process's exit code, 0 to 255.
  std::uint8_t exitCode = 0;
  // The run ended in a checker failure: the readers stay open.
  bool failed = false;
};

// The file a report writes, as Finish hands it over.
struct ResultFile {
  // Empty when the command line named none, or when the run failed before
  // start-up took the name from it (a wrong command line).
  ShortString name;
  // Writing it could destroy a file the run reads (see Finish, run.h): it
  // must not be opened. The report treats the refusal as a file that could
  // not be created: NoResultFileText(name) (start_up.h), a checker failure.
  bool refused = false;

  constexpr ResultFile() = default;
  // A result file not refused; for tests and for reports' own callers.
  constexpr ResultFile(const ShortString& fileName, bool isRefused = false)
      : name(fileName), refused(isRefused) {}
};

struct Report {
  Delivery (*deliver)(const Judgement& judgement, const ResultFile& resultFile);
};

// Creates or replaces the named file with the bytes and closes it; false when
// the file could not be created, completely written, cut to the bytes'
// length or closed. This is the one place that says how a file is written:
// - a new file is created; an existing one is written over from its start
//   and then cut to the bytes' length, so one that takes no byte keeps its
//   old text whole and one that fails part-way stays as far as it got;
// - every failure that can be found before the first byte is found before
//   it (host::PlanWriting: a file-size limit the text would pass, a file
//   system that refuses the cut), so an existing file keeps its old text
//   whole then;
// - a file this call created and could not write whole, cut or close is
//   removed again, as long as the name still names it, so no part-written
//   new file is left to be read as a result; a second handle
//   (host::KeepOpen) keeps it open, and locked, past a failed close. One
//   that could not be locked is not removed: another run may be writing it;
// - a regular file is held under an exclusive lock (host::LockWritten)
//   from before the write until after the cut, so that runs writing one
//   file at once each leave their whole text and the last one stands;
//   having the lock, the call checks that the name still names the file it
//   holds (another run may have removed it) and opens the name again if
//   not.
// For a report's own file; whether it may be written at all is Finish's
// question (ResultFile::refused).
bool WriteWholeFile(const ShortString& name, std::string_view bytes);
// The same for a name of any length.
bool WriteWholeFile(const char* name, std::string_view bytes);
