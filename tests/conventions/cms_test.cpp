// The CMS start-up on the fake host: the report in force and the files in
// their roles (the command lines every start-up refuses are in
// command_line_test.cpp).
#include "conventions/cms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/run.h"
#include "tests/conventions/start_up_fixture.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"

namespace {

class CmsStartUpTest : public StartUpTest {};

TEST_F(CmsStartUpTest, CmsTakesTheContestantOutputLast) {
  Host().commandLine = "in ans out";
  CmsStartUp();
  EXPECT_EQ(&ReportInForce(), &cmsReport);
  EXPECT_TRUE(resultFileName.Empty());
  // Opened in the roles' order: input, output, answer.
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in", "out", "ans"}));
  EXPECT_EQ(Probe(outputReader).Current(), 'N');

  Reset();
  Host().commandLine = "in ans missing";
  EXPECT_EQ(RunToEnd(CmsStartUp), 0);
  EXPECT_EQ(Host().standardOutput, "0.0\n");
  EXPECT_EQ(Host().standardError,
            "translate:wrong\nADMIN_MESSAGE: PE Неверный формат вывода Отсутствует файл missing\n");
}

}  // namespace
