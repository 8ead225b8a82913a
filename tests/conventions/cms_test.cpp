// The CMS start-up on the fake host: the report in force, the files in
// their roles, and what a wrong command line ends as.
#include "conventions/cms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/run.h"
#include "tests/conventions/start_up_fixture.h"
#include "tests/support/fake_host.h"

namespace {

class CmsStartUpTest : public StartUpTest {};

TEST_F(CmsStartUpTest, WrongCommandLinesEndWithTheUsageLineAndOpenNothing) {
  struct Case {
    void (*startUp)();
    std::string commandLine;
    int exitCode;
    std::string standardError;
  };
  // Three names are needed: four are one too many, two are one too few. Both end alike, with exit
  // code 1 and the same line.
  const Case cases[] = {
      {CmsStartUp, "in ans out res", 1,
       "ОШИБКА " + usageHeader + "CHECK.EXE <input file> <correct output> <contestant output>\n"},
      {CmsStartUp, "in ans", 1,
       "ОШИБКА " + usageHeader + "CHECK.EXE <input file> <correct output> <contestant output>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    Reset();
    Host().commandLine = c.commandLine;
    EXPECT_EQ(RunToEnd(c.startUp), c.exitCode);
    EXPECT_EQ(Host().standardError, c.standardError);
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
    EXPECT_EQ(Host().standardOutput, "");
  }
}

TEST_F(CmsStartUpTest, NamesThatWouldBeCutAreRefused) {
  // The longest name that fits 255 bytes; the x added below makes it one byte too long.
  const std::string name(255, 'n');
  struct Case {
    void (*startUp)();
    std::string commandLine;
    std::string comment;
  };
  // First the contestant's output, the third name, is too long, then the correct output, the
  // second.
  const Case cases[] = {
      {CmsStartUp, "in ans " + name + "x", "Ошибка открытия файла " + name},
      {CmsStartUp, "in " + name + "x out", "Ошибка открытия файла " + name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine.substr(0, 20));
    Reset();
    Host().commandLine = c.commandLine;
    RunToEnd(c.startUp);
    // The comment's opening words take 22 bytes, so with the name it passes 255 and cannot arrive
    // whole; its first 200 bytes are looked for. They are cut as CP866, a byte to a letter, so
    // that no UTF-8 letter is split.
    EXPECT_NE(Host().standardError.find(Glyphs(Cp866Bytes(c.comment).substr(0, 200))),
              std::string::npos)
        << Host().standardError;
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST_F(CmsStartUpTest, CmsTakesTheContestantOutputLast) {
  Host().commandLine = "in ans out";
  CmsStartUp();
  EXPECT_EQ(&ReportInForce(), &cmsReport);
  // The score goes to standard output and the comment to standard error, so there is no file to
  // name.
  EXPECT_TRUE(resultFileName.Empty());
  // Opened in the roles' order: input, output, answer.
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in", "out", "ans"}));
  EXPECT_EQ(outputReader.Current(), 'N');

  Reset();
  Host().commandLine = "in ans missing";
  // Start-up itself ends the run here, hence RunToEnd. A missing contestant output is a verdict,
  // not a failure: exit code 0 and the score 0.0.
  EXPECT_EQ(RunToEnd(CmsStartUp), 0);
  EXPECT_EQ(Host().standardOutput, "0.0\n");
  EXPECT_EQ(Host().standardError,
            "translate:wrong\nADMIN_MESSAGE: PE Неверный формат вывода Отсутствует файл missing\n");
}

}  // namespace
