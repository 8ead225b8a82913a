// Every convention family's start-up on the fake host, on command lines it
// must refuse before it opens anything: a wrong count or an ambiguous one
// (the usage line), and names that would be cut. One row per start-up and
// command line.
#include <gtest/gtest.h>

#include <string>

#include "checker/answer.h"
#include "conventions/cms.h"
#include "conventions/kattis.h"
#include "conventions/pc2.h"
#include "conventions/sio2.h"
#include "conventions/testlib.h"
#include "tests/conventions/start_up_fixture.h"
#include "tests/support/fake_host.h"

namespace {

class CommandLineTest : public StartUpTest {};

void TestlibFamily() { TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer); }
void EjudgeFamily() { TestlibStartUp(ejudgeReport, ejudgeXmlReport, AcceptedAnswer); }

const std::string testlibUsage =
    usageHeader + "CHECK.EXE <input file> <output file> <answer file> [<report file> [-appes]]\n";
const std::string kattisUsage =
    usageHeader +
    "CHECK.EXE <input file> <answer file> <feedback dir> [<argument>...] < <output file>\n";
const std::string cmsUsage =
    usageHeader + "CHECK.EXE <input file> <correct output> <contestant output>\n";
const std::string pc2Usage =
    usageHeader +
    "CHECK.EXE <input file> <output file> <answer file> <result file> [<argument>...]\n";
const std::string sio2Usage = usageHeader + "CHECK.EXE <input file> <output file> <answer file>\n";

TEST_F(CommandLineTest, WrongCommandLinesEndWithTheUsageLineAndOpenNothing) {
  struct Case {
    void (*startUp)();
    std::string commandLine;
    int exitCode;
    std::string standardError;
  };
  const Case cases[] = {
      {TestlibFamily, "in out", 3, "FAIL " + testlibUsage},
      {EjudgeFamily, "in out ans rep -appes x", 6, "FAIL " + testlibUsage},
      {TestlibFamily, "in out ans rep -APPES", 3, "FAIL " + testlibUsage},
      // The switch in the report file's place names no report file, with or
      // without the switch after it.
      {TestlibFamily, "in out ans -appes", 3, "FAIL " + testlibUsage},
      {EjudgeFamily, "in out ans -appes", 6, "FAIL " + testlibUsage},
      {TestlibFamily, "in out ans -appes -appes", 3, "FAIL " + testlibUsage},
      // A wrong fifth argument comes before a report file name that is too long.
      {EjudgeFamily, "in out ans " + std::string(256, 'r') + " -x", 6, "FAIL " + testlibUsage},
      {KattisStartUp, "in ans", 1, "ОШИБКА " + kattisUsage},
      {CmsStartUp, "in ans out res", 1, "ОШИБКА " + cmsUsage},
      {CmsStartUp, "in ans", 1, "ОШИБКА " + cmsUsage},
      {Pc2StartUp, "", 1, "ОШИБКА " + pc2Usage},
      // Without a result file, PC^2's file cannot be written.
      {Pc2StartUp, "in out ans", 1, "ОШИБКА " + pc2Usage},
      // English only from a flag after the four names.
      {Pc2StartUp, "in out english", 1, "ОШИБКА " + pc2Usage},
      // SIO2 reads an exit code of 0 or 1 as judged.
      {Sio2StartUp, "in out", 2, "ОШИБКА " + sio2Usage},
      {Sio2StartUp, "in out ans extra", 2, "ОШИБКА " + sio2Usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine.substr(0, 30));
    Reset();
    Host().commandLine = c.commandLine;
    EXPECT_EQ(RunToEnd(c.startUp), c.exitCode);
    EXPECT_EQ(Host().standardError, c.standardError);
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
    EXPECT_EQ(Host().standardOutput, "");
  }
}

TEST_F(CommandLineTest, NamesThatWouldBeCutAreRefused) {
  const std::string name(255, 'n');
  const std::string openError = "Ошибка открытия файла " + name;
  const std::string noResultFile = "Невозможно создать файл с результатом проверки " + name;
  struct Case {
    void (*startUp)();
    std::string commandLine;
    std::string comment;
  };
  const Case cases[] = {
      {TestlibFamily, "in out " + name + "x", openError},
      {TestlibFamily, "in out ans " + name + "x", noResultFile},
      {EjudgeFamily, "in out ans " + name + "x -appes", noResultFile},
      {KattisStartUp, "in " + name + "x fb", openError},
      {KattisStartUp, "in ans " + name + "x", noResultFile},
      // The judgement message's name would pass 255 bytes.
      {KattisStartUp, "in ans " + std::string(239, 'd'),
       "Невозможно создать файл с результатом проверки " + std::string(239, 'd')},
      {CmsStartUp, "in ans " + name + "x", openError},
      {CmsStartUp, "in " + name + "x out", openError},
      {Pc2StartUp, name + "x out ans res", openError},
      {Sio2StartUp, "in " + name + "x ans", openError},
      {Pc2StartUp, "in out ans " + name + "x", noResultFile},
      {Pc2StartUp, "in out ans " + name + "x english",
       "Cannot create the check result file " + name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine.substr(0, 20));
    Reset();
    Host().commandLine = c.commandLine;
    RunToEnd(c.startUp);
    EXPECT_NE(Host().standardError.find(Glyphs(Cp866Bytes(c.comment).substr(0, 200))),
              std::string::npos)
        << Host().standardError;
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
}

}  // namespace
