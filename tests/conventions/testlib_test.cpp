// testlib's and ejudge's start-up on the fake host: which report is in force,
// what becomes the report file and which files are opened (the command lines
// every start-up refuses are in command_line_test.cpp).
#include "conventions/testlib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/answer.h"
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
    Reset();
    Host().commandLine = c.commandLine;
    TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer);
    EXPECT_EQ(&ReportInForce(), c.report);
    EXPECT_EQ(resultFileName.View(), c.resultFile);
    EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in", "out", "ans"}));
  }
}

}  // namespace
