// Faults of the file layer injected through the fake host into whole runs,
// from start-up to the end: every fault the run meets ends it in its checker
// failure, on the console with a beep, with no reader closed and no result
// file; a fault the run never reaches changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checker/answer.h"
#include "checklib/start_up.h"
#include "tests/support/fake_host.h"

namespace {

struct Files {
  std::string input;
  std::string output;
  std::string answer;
};

const std::string triangle = "3\n1 2\n2 3\n3 1\n";
// Components ({1, 2}, {3}) and ({4}, {5}): three vertices are expected.
const std::string twoParts = "5\n1 3\n2 3\n4 5\n";

Outcome WholeRun(const Files& files, bool resultFile,
                 const std::function<void(FakeHost&)>& addFaults) {
  ResetRun();
  Host().AddFile("in", files.input);
  Host().AddFile("out", files.output);
  Host().AddFile("ans", files.answer);
  Host().commandLine = resultFile ? "in out ans res" : "in out ans";
  addFaults(Host());
  return Observe([] {
    StartUp();
    RunChecker();
  });
}

// What every checker failure leaves: its console line after a beep, exit
// code 5, no reader closed, and no result file.
void ExpectFailure(const Outcome& outcome, const std::string& message) {
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(Host().console,
            (ConsoleEvents{ColourEvent(12), TextEvent("ОШИБКА"), BeepEvent(), ColourEvent(7),
                           TextEvent(" " + message + " \r\n"), RestoreEvent()}));
  EXPECT_EQ(Host().ends, 1);
  EXPECT_TRUE(Host().readersClosed.empty());
  EXPECT_TRUE(Host().created.empty());
}

struct FaultRun {
  const char* name;
  Files files;
  int exitCode;  // without a fault, in console mode
  // With reads of one byte: how many reads of the output the run makes. A
  // fault at a lower offset is met; at a higher one it is never reached.
  std::size_t outputReads;
};

// A run that reads the whole output, and then finds its end.
constexpr std::size_t wholeFile = 0;

std::size_t OutputReads(const FaultRun& run) {
  return run.outputReads == wholeFile ? run.files.output.size() + 1 : run.outputReads;
}

const FaultRun faultRuns[] = {
    {"conflict_accepted", {triangle, "YES\r\n \t\n\n", "x"}, 0, wholeFile},
    {"list_accepted", {twoParts, "NO\n3\n1 2 4\n  \n", "x"}, 0, wholeFile},
    // Extra output stops the test at its first byte, the last of the file.
    {"extra_output", {triangle, "YES\n \n7", "x"}, 2, 7},
    // The count is judged once its token and the byte after it are read.
    {"wrong_count", {twoParts, "NO\n5\n1 2 3 4 5\n", "x"}, 1, 5},
};

TEST(ReadFault, InTheOutputAtEveryOffset) {
  for (const FaultRun& run : faultRuns) {
    for (const bool resultFile : {false, true}) {
      for (std::size_t at = 0; at <= run.files.output.size(); ++at) {
        SCOPED_TRACE(std::string(run.name) + (resultFile ? " result file" : " console") +
                     ", fault at " + std::to_string(at));
        const Outcome outcome = WholeRun(run.files, resultFile, [&](FakeHost& host) {
          host.files["out"].chunk = 1;
          host.files["out"].failReadAt = at;
        });
        if (at < OutputReads(run)) {
          // Met after an accepted answer, too: the inner end of the run.
          ExpectFailure(outcome, "Ошибка чтения файла");
        } else {
          EXPECT_EQ(outcome.exitCode, resultFile ? 0 : run.exitCode);
          EXPECT_EQ(Host().readersClosed, (std::vector<std::string>{"in", "out", "ans"}));
        }
      }
    }
  }
}

TEST(ReadFault, InAnyPieceOfAFileReadToItsEnd) {
  // Whatever the size of the reads, a file read to its end meets every fault.
  for (const FaultRun& run : faultRuns) {
    if (run.outputReads != wholeFile) continue;
    for (const std::size_t chunk : {std::size_t{2}, std::size_t{3}, std::size_t{0}}) {
      for (const char* file : {"in", "out"}) {
        const std::string& bytes = std::string(file) == "in" ? run.files.input : run.files.output;
        for (std::size_t at = 0; at <= bytes.size(); ++at) {
          SCOPED_TRACE(std::string(run.name) + " " + file + ", reads of " + std::to_string(chunk) +
                       ", fault at " + std::to_string(at));
          const Outcome outcome = WholeRun(run.files, true, [&](FakeHost& host) {
            for (auto& [name, fake] : host.files) fake.chunk = chunk;
            host.files[file].failReadAt = at;
          });
          ExpectFailure(outcome, std::string("Ошибка чтения файла") +
                                     (std::string(file) == "in" ? " (in)" : ""));
        }
      }
    }
  }
}

TEST(ReadFault, InTheAnswerOnlyAtItsFirstByte) {
  // The answer file is never read beyond the byte its opening loads.
  const Files files{triangle, "YES\n", "the jury's answer"};
  for (std::size_t at = 0; at <= files.answer.size(); ++at) {
    SCOPED_TRACE(at);
    const Outcome outcome = WholeRun(files, false, [&](FakeHost& host) {
      host.files["ans"].chunk = 1;
      host.files["ans"].failReadAt = at;
    });
    if (at == 0) {
      ExpectFailure(outcome, "Ошибка чтения файла (ans)");
    } else {
      EXPECT_EQ(outcome.exitCode, 0);
    }
  }
}

TEST(SizeQueryFault, EachFileEndsTheRunBeforeTheNextIsOpened) {
  struct Case {
    const char* file;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"in", {"in"}},
      {"out", {"in", "out"}},
      {"ans", {"in", "out", "ans"}},
  };
  for (const Case& c : cases) {
    for (const bool resultFile : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (resultFile ? " result file" : " console"));
      const Outcome outcome = WholeRun({triangle, "YES\n", ""}, resultFile, [&](FakeHost& host) {
        host.files[c.file].failSizeQuery = true;
      });
      ExpectFailure(outcome, std::string("Ошибка открытия файла ") + c.file);
      EXPECT_EQ(Host().readersOpened, c.opened);
    }
  }
}

TEST(ResultFileFault, EveryVerdictBecomesTheFailureNamingTheFile) {
  struct Run {
    Files files;
    std::string written;  // the three lines the file would get
  };
  const Run runs[] = {
      {{triangle, "YES\n", ""},
       ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n"},
      {{triangle, "NO\n", ""},
       ".Result Number = 1\r\n.Result Description = " + Cp866Bytes("WA Неверный ответ") +
           "\r\n.Check Comments = " + Cp866Bytes("\"NO\" вместо \"YES\"") + "\r\n"},
      {{twoParts, "NO\nx", ""},
       ".Result Number = 2\r\n.Result Description = " + Cp866Bytes("PE Неверный формат вывода") +
           "\r\n.Check Comments = " + Cp866Bytes("Вместо \"x\" ожидалось целое число") + "\r\n"},
      {{triangle, "YES\n7", ""},
       ".Result Number = 2\r\n.Result Description = " + Cp866Bytes("PE Неверный формат вывода") +
           "\r\n.Check Comments = " + Cp866Bytes("Лишняя информация в выходном файле") + "\r\n"},
  };
  for (const Run& run : runs) {
    ASSERT_EQ(WholeRun(run.files, true, [](FakeHost&) {}).exitCode, 0);
    ASSERT_EQ(Host().created["res"], run.written);
    for (const char* fault : {"create", "write", "close"}) {
      SCOPED_TRACE(run.files.output + ", failed " + fault);
      const Outcome outcome = WholeRun(run.files, true, [&](FakeHost& host) {
        ResultFaults& faults = host.resultFaults["res"];
        faults.failCreate = std::string(fault) == "create";
        faults.failWrite = std::string(fault) == "write";
        faults.failClose = std::string(fault) == "close";
      });
      // The verdict's own status was recorded, never shown.
      EXPECT_EQ(outcome.exitCode, 5);
      EXPECT_EQ(
          Host().console,
          (ConsoleEvents{ColourEvent(12), TextEvent("ОШИБКА"), BeepEvent(), ColourEvent(7),
                         TextEvent(" Невозможно создать файл с результатом проверки res \r\n"),
                         RestoreEvent()}));
      EXPECT_TRUE(Host().readersClosed.empty());
      // A new file that could not be written whole, or closed, is removed
      // again.
      EXPECT_TRUE(Host().created.empty());
    }
  }
}

}  // namespace
