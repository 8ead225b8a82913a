/*
 * Checks what Finish hands to the report in force and what it does with the answer. The fixture
 * opens the three readers on small files and selects a recording report, which notes each
 * judgement and result file in the global seen and returns the Delivery that the test put there. A
 * test therefore sets up seen.answer and resultFileName before Finish ends the run, and looks at
 * seen and the fake host afterwards.
 */
#include "checklib/run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/classic_report.h"
#include "tests/support/fake_host.h"

namespace {

// A report that records what it is handed and answers as told.
struct Seen {
  std::vector<Judgement> judgements;
  std::vector<std::string> resultFileNames;
  Delivery answer;
};
Seen seen;

// Each result file as its name, with " refused" after a refused one.
Delivery RecordingDeliver(const Judgement& judgement, const ResultFile& file) {
  seen.judgements.push_back(judgement);
  seen.resultFileNames.push_back(std::string(file.name.View()) + (file.refused ? " refused" : ""));
  return seen.answer;
}
constexpr Report recordingReport{RecordingDeliver};

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    seen = Seen();
    Host().AddFile("in", "3");
    Host().AddFile("out", "YES \r\n");
    Host().AddFile("ans", "");
    inputReader.Open(ShortString("in"), roleInput);
    outputReader.Open(ShortString("out"), roleOutput);
    answerReader.Open(ShortString("ans"), roleAnswer);
    SelectReport(recordingReport);
  }
};

TEST_F(RunTest, TheSelectedReportDeliversAndFinishEndsWithItsExitCode) {
  seen.answer = Delivery{42, false};
  resultFileName = ShortString("res");
  EXPECT_EQ(RunToEnd([] { Finish(verdictWrongAnswer, ShortString("why")); }), 42);
  ASSERT_EQ(seen.judgements.size(), 1u);
  EXPECT_EQ(seen.judgements[0].verdict, verdictWrongAnswer);
  EXPECT_EQ(seen.judgements[0].comment.View(), "why");
  // The output was never read, yet no extra output is flagged: what is left unread does not
  // override a wrong answer.
  EXPECT_FALSE(seen.judgements[0].extraOutput);
  EXPECT_EQ(seen.resultFileNames, std::vector<std::string>{"res"});
  // The classic report showed and wrote nothing.
  EXPECT_EQ(Host().consoleBytes, "");
  EXPECT_TRUE(Host().created.empty());
  EXPECT_EQ(Host().readersClosed, (std::vector<std::string>{"in", "out", "ans"}));
}

TEST_F(RunTest, ExtraOutputReachesTheReportAsAPresentationErrorFlagged) {
  Host().AddFile("out", "YES\n7");
  outputReader.Open(ShortString("out"), roleOutput);
  // Takes only "YES", so the 7 is still unread when the ok verdict arrives; the given comment is
  // then replaced.
  outputReader.ReadLine();
  RunToEnd([] { Finish(verdictOk, ShortString("given")); });
  ASSERT_EQ(seen.judgements.size(), 1u);
  EXPECT_EQ(seen.judgements[0].verdict, verdictPresentationError);
  EXPECT_EQ(seen.judgements[0].comment, Cp866("Лишняя информация в выходном файле"));
  EXPECT_TRUE(seen.judgements[0].extraOutput);
}

TEST_F(RunTest, InvalidVerdictsReachTheReportAsGiven) {
  RunToEnd([] { Finish(3, ShortString("given")); });
  ASSERT_EQ(seen.judgements.size(), 1u);
  EXPECT_EQ(seen.judgements[0].verdict, 3);
  // Finish passes the invalid code 3 on; WithValidVerdict is what turns it into a failure with its
  // own comment.
  const Judgement valid = WithValidVerdict(seen.judgements[0]);
  EXPECT_EQ(valid.verdict, verdictFail);
  EXPECT_EQ(valid.comment, Cp866("Неверный код результата проверки"));
}

TEST_F(RunTest, AFailedDeliveryLeavesTheReadersOpenAndClearsTheResultFileName) {
  seen.answer = Delivery{5, true};
  resultFileName = ShortString("res");
  EXPECT_EQ(RunToEnd([] { Finish(verdictFail, ShortString("why")); }), 5);
  // After a failed delivery Finish closes nothing, whereas in the first test all three readers are
  // closed in order.
  EXPECT_TRUE(Host().readersClosed.empty());
  EXPECT_TRUE(resultFileName.Empty());
}

TEST_F(RunTest, AResultFileThatIsAFileReadIsRefusedWithTheJudgementAsItIs) {
  // The report decides what a refusal shows: the verdict reaches it as given.
  for (const Verdict verdict : {verdictWrongAnswer, verdictFail}) {
    // Called again by hand so that seen is empty and the readers are open for the second verdict
    // too.
    SetUp();
    resultFileName = ShortString("ans");
    RunToEnd([verdict] { Finish(verdict, ShortString("why")); });
    ASSERT_EQ(seen.judgements.size(), 1u);
    EXPECT_EQ(seen.judgements[0].verdict, verdict);
    EXPECT_EQ(seen.judgements[0].comment.View(), "why");
    EXPECT_EQ(seen.resultFileNames, std::vector<std::string>{"ans refused"});
  }
}

TEST_F(RunTest, ResetPutsTheClassicReportBackInForce) {
  // Compared by address: SelectReport keeps the object itself and no copy, so a report must
  // outlive the time it is in force.
  EXPECT_EQ(&ReportInForce(), &recordingReport);
  ResetRunState();
  EXPECT_EQ(&ReportInForce(), &classicReport);
}

}  // namespace
