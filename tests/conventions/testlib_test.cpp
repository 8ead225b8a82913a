// testlib's and ejudge's start-up on the fake host: which report is in force,
// what becomes the report file, which files are opened, and what a wrong
// command line ends as.
#include "conventions/testlib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/run.h"
#include "tests/conventions/start_up_fixture.h"
#include "tests/support/fake_host.h"

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own, and SetUp still brings
// the fake host to its starting state before each test.
class TestlibStartUpTest : public StartUpTest {};

TEST_F(TestlibStartUpTest, TestlibReportFileAndItsForm) {
  struct Case {
    std::string commandLine;
    const Report* report;
    std::string resultFile;
  };
  const Case cases[] = {
      {"in out ans", &testlibReport, ""},
      {"in out ans rep", &testlibReport, "rep"},
      {"in out ans rep -appes", &testlibXmlReport, "rep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    // SetUp runs once per test, not once per row, so each row starts its own fresh run before its
    // command line is set.
    Reset();
    Host().commandLine = c.commandLine;
    TestlibStartUp(testlibReport, testlibXmlReport);
    // Compares addresses: the very object passed in must be in force, the second one only in the
    // row with "-appes".
    EXPECT_EQ(&ReportInForce(), c.report);
    EXPECT_EQ(resultFileName.View(), c.resultFile);
    // Equality of the vectors fixes number and order too, so "rep" must not turn up among the
    // files opened for reading.
    EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in", "out", "ans"}));
  }
}

TEST_F(TestlibStartUpTest, WrongCommandLinesEndWithTheUsageLineAndOpenNothing) {
  const std::string testlibList =
      " <input file> <output file> <answer file> [<report file> [-appes]]";
  struct Case {
    // A lambda without captures converts to this plain pointer, which lets each row choose its own
    // pair of reports.
    void (*startUp)();
    std::string commandLine;
    int exitCode;
    std::string standardError;
  };
  // Too few arguments, too many, and an option in the wrong case. The same mistake ends with 3
  // under the testlib reports and with 6 under the ejudge ones.
  const Case cases[] = {
      {[] { TestlibStartUp(testlibReport, testlibXmlReport); }, "in out", 3,
       "FAIL " + usageHeader + "CHECK.EXE" + testlibList + "\n"},
      {[] { TestlibStartUp(ejudgeReport, ejudgeXmlReport); }, "in out ans rep -appes x", 6,
       "FAIL " + usageHeader + "CHECK.EXE" + testlibList + "\n"},
      {[] { TestlibStartUp(testlibReport, testlibXmlReport); }, "in out ans rep -APPES", 3,
       "FAIL " + usageHeader + "CHECK.EXE" + testlibList + "\n"},
      // A wrong fifth argument comes before a report file name that is too long.
      {[] { TestlibStartUp(ejudgeReport, ejudgeXmlReport); },
       "in out ans " + std::string(256, 'r') + " -x", 6,
       "FAIL " + usageHeader + "CHECK.EXE" + testlibList + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    Reset();
    Host().commandLine = c.commandLine;
    EXPECT_EQ(RunToEnd(c.startUp), c.exitCode);
    // The whole text must match, so the program is named without its directory: C:\JUDGE\CHECK.EXE
    // gives CHECK.EXE.
    EXPECT_EQ(Host().standardError, c.standardError);
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
    EXPECT_EQ(Host().standardOutput, "");
  }
}

TEST_F(TestlibStartUpTest, NamesThatWouldBeCutAreRefused) {
  // With the "x" added below, a name has 256 characters, one more than the 255 that the expected
  // messages show.
  const std::string name(255, 'n');
  struct Case {
    void (*startUp)();
    std::string commandLine;
    std::string comment;
  };
  const Case cases[] = {
      {[] { TestlibStartUp(testlibReport, testlibXmlReport); }, "in out " + name + "x",
       "Ошибка открытия файла " + name},
      {[] { TestlibStartUp(testlibReport, testlibXmlReport); }, "in out ans " + name + "x",
       "Невозможно создать файл с результатом проверки " + name},
      {[] { TestlibStartUp(ejudgeReport, ejudgeXmlReport); }, "in out ans " + name + "x -appes",
       "Невозможно создать файл с результатом проверки " + name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine.substr(0, 20));
    Reset();
    Host().commandLine = c.commandLine;
    RunToEnd(c.startUp);
    // CP866 has one byte per character, so the cut at 200 cannot split a Cyrillic letter as it
    // could in UTF-8. In the first row 22 characters of message leave 178 of the name to be found.
    EXPECT_NE(Host().standardError.find(Glyphs(Cp866Bytes(c.comment).substr(0, 200))),
              std::string::npos)
        << Host().standardError;
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
}

}  // namespace
