// The classic report, reached through Finish on the fake host: the status
// on the console in colour, the result file's three lines, and the failures
// that always show on the console.
#include "checklib/classic_report.h"

#include <gtest/gtest.h>

#include <string>

#include "checklib/run.h"
#include "checklib/verdict.h"
#include "tests/support/fake_host.h"

namespace {

// What a checker failure shows: the status, the beep, the message's line.
ConsoleEvents FailureConsole(const std::string& message) {
  // The tests compare the whole event list, so the order counts: colour 12 is set before the
  // status, the beep falls between status and message, and colour 7 is back before the message is
  // written. The restore comes last, on the way out of the run.
  return {ColourEvent(12),
          TextEvent("ОШИБКА"),
          BeepEvent(),
          ColourEvent(7),
          TextEvent(" " + message + " \r\n"),
          RestoreEvent()};
}

// Finish works on global state: the three readers, resultFileName and the fake host. SetUp gives
// each test a fresh run with no extra output; a test that finishes several times calls ResetRun
// and OpenReaders again before each round, so that closed readers and recorded events do not leak
// into the next.
class FinishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    OpenReaders("");
  }
  // The three readers, the output holding the given rest of the answer.
  void OpenReaders(const std::string& outputRest) {
    // Files must be on the host before the readers open them. The opening order in, out, ans is
    // also the order in which the tests expect the readers to be closed.
    Host().AddFile("in", "3");
    Host().AddFile("out", outputRest);
    Host().AddFile("ans", "");
    inputReader.Open(ShortString("in"), roleInput);
    outputReader.Open(ShortString("out"), roleOutput);
    answerReader.Open(ShortString("ans"), roleAnswer);
  }
  // Expected bytes of the file: the description and comment are given as readable text and
  // converted to CP866 here, and each of the three lines ends in CR LF, the last one too.
  static std::string ResultFile(const std::string& number, const std::string& description,
                                const std::string& comment) {
    return ".Result Number = " + number + "\r\n.Result Description = " + Cp866Bytes(description) +
           "\r\n.Check Comments = " + Cp866Bytes(comment) + "\r\n";
  }
};

TEST_F(FinishTest, ConsoleStatusForEveryVerdict) {
  struct Case {
    int verdict;
    std::string rest;  // what is left in the contestant's output
    int colour;
    std::string status;
    std::string comment;
    bool beep;
    int exitCode;
  };
  // The number after PC is the verdict minus 6, left out when it is zero: 16 gives PC10, -1 gives
  // PC-7. The exit code is the verdict's low eight bits, so -1 ends as 255 and -128 as 128.
  // Verdict 0 holds only if nothing but blanks is left in the output; otherwise it turns into 2
  // with its own comment. Verdicts 3 and 4 are no valid results and become failure 5, losing the
  // given comment.
  const Case cases[] = {
      {0, " \t\r\n\n", 10, "ok", "given", false, 0},
      {0, "\n 7", 11, "PE Неверный формат вывода", "Лишняя информация в выходном файле", false, 2},
      {1, "", 12, "WA Неверный ответ", "given", false, 1},
      {2, "", 12, "PE Неверный формат вывода", "given", false, 2},
      {3, "", 12, "ОШИБКА", "Неверный код результата проверки", true, 5},
      {4, "", 12, "ОШИБКА", "Неверный код результата проверки", true, 5},
      {5, "", 12, "ОШИБКА", "given", true, 5},
      {6, "", 14, "PC Частично верный ответ", "given", false, 6},
      {7, "", 14, "PC1 Частично верный ответ", "given", false, 7},
      {16, "", 14, "PC10 Частично верный ответ", "given", false, 16},
      {127, "", 14, "PC121 Частично верный ответ", "given", false, 127},
      {-1, "", 14, "PC-7 Частично верный ответ", "given", false, 255},
      {-128, "", 14, "PC-134 Частично верный ответ", "given", false, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    ResetRun();
    OpenReaders(c.rest);
    const Outcome outcome =
        Observe([&] { Finish(static_cast<Verdict>(c.verdict), ShortString("given")); });
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.statusColour, c.colour);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.commentLine, " " + c.comment + " \r\n");
    EXPECT_EQ(outcome.beeped, c.beep);
    // A verdict that is changed on the way, such as 0 to 2 or 3 to 5, must still end the run just
    // once.
    EXPECT_EQ(Host().ends, 1);
    EXPECT_TRUE(Host().created.empty());
    // A failure leaves the readers open; every other end closes them in order.
    const std::vector<std::string> closed =
        c.exitCode == 5 ? std::vector<std::string>{} : std::vector<std::string>{"in", "out", "ans"};
    EXPECT_EQ(Host().readersClosed, closed);
  }
}

TEST_F(FinishTest, FailureShowsStatusThenBeepThenMessage) {
  EXPECT_EQ(RunToEnd([] { Finish(verdictFail, Cp866("Ошибка")); }), 5);
  EXPECT_EQ(Host().console, FailureConsole("Ошибка"));
}

// The comment line is a blank, the comment, a blank and CR LF, so an empty comment leaves the two
// blanks side by side.
TEST_F(FinishTest, OkWithEmptyCommentShowsTwoSpaces) {
  EXPECT_EQ(RunToEnd([] { Finish(verdictOk, ShortString()); }), 0);
  EXPECT_EQ(Host().console, (ConsoleEvents{ColourEvent(10), TextEvent("ok"), ColourEvent(7),
                                           TextEvent("  \r\n"), RestoreEvent()}));
}

TEST_F(FinishTest, ResultFileForEveryVerdictThatWritesOne) {
  struct Case {
    int verdict;
    std::string rest;
    std::string number;
    std::string description;
    std::string comment;
  };
  // The number line holds the verdict itself, not the number shown after PC: verdict 7 is written
  // as 7 beside PC1. For an accepted answer with extra output it is the changed verdict, 2.
  const Case cases[] = {
      {0, "\r\n", "0", "ok", "given"},
      {0, "x", "2", "PE Неверный формат вывода", "Лишняя информация в выходном файле"},
      {1, "", "1", "WA Неверный ответ", "given"},
      {2, "", "2", "PE Неверный формат вывода", "given"},
      {6, "", "6", "PC Частично верный ответ", "given"},
      {7, "", "7", "PC1 Частично верный ответ", "given"},
      {-1, "", "-1", "PC-7 Частично верный ответ", "given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    ResetRun();
    OpenReaders(c.rest);
    resultFileName = ShortString("res.txt");
    const int exitCode =
        RunToEnd([&] { Finish(static_cast<Verdict>(c.verdict), ShortString("given")); });
    // With a result file the verdict travels in the file, so the exit code is 0 even for a wrong
    // answer.
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Host().created["res.txt"], ResultFile(c.number, c.description, c.comment));
    // Nothing shown; only the console's own restore on the way out.
    EXPECT_EQ(Host().console, ConsoleEvents{RestoreEvent()});
    EXPECT_EQ(Host().readersClosed, (std::vector<std::string>{"in", "out", "ans"}));
  }
}

TEST_F(FinishTest, FailuresNeverWriteTheResultFile) {
  for (const int verdict : {3, 4, 5}) {
    ResetRun();
    OpenReaders("");
    resultFileName = ShortString("res.txt");
    const Outcome outcome =
        Observe([&] { Finish(static_cast<Verdict>(verdict), ShortString("why")); });
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(outcome.status, "ОШИБКА");
    EXPECT_TRUE(Host().created.empty());
    // The name is emptied on a failure, which is what sends the report to the console instead of
    // the file.
    EXPECT_TRUE(resultFileName.Empty());
    EXPECT_TRUE(Host().readersClosed.empty());
  }
}

TEST_F(FinishTest, ResultFileThatCannotBeWrittenIsAFailure) {
  for (const char* fault : {"create", "write", "cut", "close"}) {
    SCOPED_TRACE(fault);
    ResetRun();
    OpenReaders("");
    // One fault is switched on per round, keyed by the same name that resultFileName gets below.
    ResultFaults& faults = Host().resultFaults["nodir/res.txt"];
    faults.failCreate = std::string(fault) == "create";
    faults.failWrite = std::string(fault) == "write";
    faults.failCut = std::string(fault) == "cut";
    faults.failClose = std::string(fault) == "close";
    resultFileName = ShortString("nodir/res.txt");
    const Outcome outcome = Observe([] { Finish(verdictWrongAnswer, ShortString("why")); });
    EXPECT_EQ(outcome.exitCode, 5);
    // The status of the verdict was recorded, never shown.
    EXPECT_EQ(Host().console,
              FailureConsole("Невозможно создать файл с результатом проверки nodir/res.txt"));
    EXPECT_TRUE(Host().readersClosed.empty());
  }
}

TEST_F(FinishTest, AnEarlierResultFileIsWrittenOverThenCut) {
  // Longer than the new report, which takes 66 bytes, so a missing cut shows as 134 leftover
  // letters.
  const std::string earlier(200, 'e');
  const std::string accepted = ResultFile("0", "ok", "");
  struct Case {
    const char* name;
    ResultFaults faults;
    int exitCode;
    std::string left;  // what the file then holds
  };
  ResultFaults none;
  ResultFaults noByte;
  noByte.failWrite = true;
  ResultFaults diskFills;
  // Ten bytes get through, so the file keeps ".Result Nu" followed by the last 190 bytes of the
  // old text.
  diskFills.writeLimit = 10;
  ResultFaults fifo;
  fifo.cannotCut = true;
  const Case cases[] = {
      {"written", none, 0, accepted},
      // Nothing could be written: the old text stays whole.
      {"no byte written", noByte, 5, earlier},
      // A write that fails part-way leaves the file as far as it got.
      {"disk fills", diskFills, 5, accepted.substr(0, 10) + earlier.substr(10)},
      // What has no length to cut is not cut, and that is no failure.
      {"cannot be cut", fifo, 0, accepted + earlier.substr(accepted.size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRun();
    OpenReaders("");
    Host().created["res.txt"] = earlier;
    Host().resultFaults["res.txt"] = c.faults;
    resultFileName = ShortString("res.txt");
    const Outcome outcome = Observe([] { Finish(verdictOk, ShortString()); });
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(Host().created["res.txt"], c.left);
  }
}

TEST_F(FinishTest, ResultFileThatIsAFileBeingReadIsRefused) {
  // By its name, a link, a link to a link: the check is by the file's
  // identity.
  for (const char* name : {"in", "out", "ans", "link-to-ans", "link-to-link"}) {
    SCOPED_TRACE(name);
    ResetRun();
    // The links are set up before the readers open; link-to-link needs two steps to reach the
    // answer file.
    Host().links["link-to-ans"] = "ans";
    Host().links["link-to-link"] = "link-to-ans";
    OpenReaders("");
    resultFileName = ShortString(name);
    const Outcome outcome = Observe([] { Finish(verdictOk, ShortString()); });
    EXPECT_EQ(outcome.exitCode, 5);
    EXPECT_EQ(
        Host().console,
        FailureConsole(std::string("Невозможно создать файл с результатом проверки ") + name));
    EXPECT_TRUE(Host().created.empty());
    EXPECT_TRUE(resultFileName.Empty());
  }
  // A name that reaches no file is written: here the answer, which was
  // missing; and so is a file that no name of the command line names.
  ResetRun();
  // No "ans" is added, so its reader opens on a missing file and the name is free to be written.
  Host().AddFile("in", "3");
  Host().AddFile("out", "");
  Host().AddFile("other", "");
  Host().links["link-to-other"] = "other";
  inputReader.Open(ShortString("in"), roleInput);
  outputReader.Open(ShortString("out"), roleOutput);
  answerReader.Open(ShortString("ans"), roleAnswer);
  // There is no reset between the two names, so both written files can be checked together after
  // the loop.
  for (const char* name : {"ans", "link-to-other"}) {
    resultFileName = ShortString(name);
    EXPECT_EQ(RunToEnd([] { Finish(verdictOk, ShortString()); }), 0);
  }
  EXPECT_EQ(Host().created["ans"], ResultFile("0", "ok", ""));
  // Writing through the link lands in the file it points to.
  EXPECT_EQ(Host().created["other"], ResultFile("0", "ok", ""));
}

TEST_F(FinishTest, LongCommentIsCutOnTheConsoleAndWholeInTheFile) {
  // With the blanks around it, 253 bytes make a line of exactly 255, the most it can hold, so the
  // CR LF is what gets cut.
  const std::string comment(253, 'c');
  EXPECT_EQ(RunToEnd([&] { Finish(verdictWrongAnswer, ShortString(comment)); }), 1);
  EXPECT_EQ(Host().console,
            (ConsoleEvents{ColourEvent(12), TextEvent("WA Неверный ответ"), ColourEvent(7),
                           TextEvent(" " + comment + " "), RestoreEvent()}));

  ResetRun();
  OpenReaders("");
  resultFileName = ShortString("res.txt");
  // The 300 bytes are already cut to 255 by ShortString; the file then takes all 255, since its
  // lines are not held to that limit.
  RunToEnd([&] { Finish(verdictWrongAnswer, ShortString(std::string(300, 'c'))); });
  EXPECT_EQ(Host().created["res.txt"], ResultFile("1", "WA Неверный ответ", std::string(255, 'c')));
}

TEST_F(FinishTest, ReadFailureWhileLookingForExtraOutputEndsInTheInnerFinish) {
  ResetRun();
  Host().AddFile("in", "");
  // Blanks alone keep the search for extra output going until it meets the fault at 50000. That
  // failure calls Finish again from inside the first Finish; a single end and an uncreated result
  // file show that the outer call, with its accepted verdict, never carries on.
  Host().AddFile("out", std::string(100000, ' '));
  Host().files["out"].chunk = 1000;
  Host().files["out"].failReadAt = 50000;
  inputReader.Open(ShortString("in"), roleInput);
  outputReader.Open(ShortString("out"), roleOutput);
  resultFileName = ShortString("res.txt");
  const Outcome outcome = Observe([] { Finish(verdictOk, ShortString()); });
  EXPECT_EQ(outcome.exitCode, 5);
  EXPECT_EQ(Host().console, FailureConsole("Ошибка чтения файла"));
  EXPECT_EQ(Host().ends, 1);
  EXPECT_TRUE(Host().created.empty());
  EXPECT_TRUE(Host().readersClosed.empty());
}

TEST_F(FinishTest, ReadersNeverOpenedAreSkippedWhenClosing) {
  // A second reset drops the readers that SetUp opened, leaving only the input open.
  ResetRun();
  Host().AddFile("in", "");
  inputReader.Open(ShortString("in"), roleInput);
  EXPECT_EQ(RunToEnd([] { Finish(verdictWrongAnswer, ShortString()); }), 1);
  EXPECT_EQ(Host().readersClosed, (std::vector<std::string>{"in"}));
}

}  // namespace
