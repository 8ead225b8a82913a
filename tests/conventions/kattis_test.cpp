// The Kattis start-up on the fake host: the language, the feedback
// directory and standard input (the command lines every start-up refuses
// are in command_line_test.cpp).
#include "conventions/kattis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/answer.h"
#include "checklib/message.h"
#include "checklib/run.h"
#include "tests/conventions/start_up_fixture.h"
#include "tests/support/fake_host.h"

namespace {

class KattisStartUpTest : public StartUpTest {};

TEST_F(KattisStartUpTest, TheJoinedNameMayBe255Bytes) {
  // 238 bytes and the message's name make 255: taken, also with the slash
  // that judges put at the end of the folder, which the join leaves out.
  for (const std::string slash : {"", "/"}) {
    Reset();
    Host().commandLine = "in ans " + std::string(238, 'd') + slash;
    KattisStartUp();
    EXPECT_EQ(resultFileName.View(), std::string(238, 'd') + "/judgemessage.txt");
  }
  Reset();
  Host().commandLine = "in ans " + std::string(239, 'd') + "/";
  EXPECT_EQ(RunToEnd(KattisStartUp), 1);
  // The comment as far as 255 bytes take it.
  EXPECT_EQ(Host().standardError,
            "ОШИБКА " +
                Glyphs(Cp866Bytes("Невозможно создать файл с результатом проверки " +
                                  std::string(239, 'd') + "/")
                           .substr(0, 255)) +
                "\n");
  EXPECT_TRUE(Host().readersOpened.empty());
}

TEST_F(KattisStartUpTest, TheFolderAndTheMessageAreJoinedByOneSlash) {
  struct Case {
    std::string folder;
    std::string message;
  };
  // All slashes at the end are dropped before one is put in, so fb, fb/ and fb// give the same
  // name. The root folder is nothing but a slash and must still keep one: without it the name
  // would be relative to the current folder.
  const Case cases[] = {
      {"fb", "fb/judgemessage.txt"},
      // As DOMjudge and problemtools pass it.
      {"fb/", "fb/judgemessage.txt"},
      {"fb//", "fb/judgemessage.txt"},
      {"/tmp/judging/fb/", "/tmp/judging/fb/judgemessage.txt"},
      {"/", "/judgemessage.txt"},
      {".", "./judgemessage.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Reset();
    Host().AddFile(FakeHost::standardInput, "NO\n");
    Host().commandLine = "in ans " + c.folder;
    KattisStartUp();
    EXPECT_EQ(resultFileName.View(), c.message);
  }
}

TEST_F(KattisStartUpTest, KattisReadsStandardInputAndWritesIntoTheFeedbackDirectory) {
  Host().AddFile(FakeHost::standardInput, "YES\n");
  // A pipe has no size, and the stream's is never asked.
  Host().files[FakeHost::standardInput].failSizeQuery = true;
  Host().commandLine = "in ans fb english case_sensitive";
  KattisStartUp();
  EXPECT_EQ(&ReportInForce(), &kattisReport);
  EXPECT_EQ(resultFileName.View(), "fb/judgemessage.txt");
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{FakeHost::standardInput, "in", "ans"}));
  EXPECT_EQ(outputReader.ReadLine().View(), "YES");
}

TEST_F(KattisStartUpTest, KattisSpeaksEnglishWhenAsked) {
  for (const bool english : {false, true}) {
    Reset();
    Host().commandLine = english ? "in ans fb case_sensitive english" : "in ans fb case_sensitive";
    Host().AddFile(FakeHost::standardInput, "YES\n");
    // Start-up and check run as one program, so the language that start-up chose has to last until
    // the checker writes its message. YES against the answer NO is a wrong answer, exit code 43.
    EXPECT_EQ(RunToEnd([] {
                KattisStartUp();
                RunChecker();
              }),
              43);
    EXPECT_EQ(LanguageInForce(), english ? languageEnglish : languageRussian);
    EXPECT_EQ(Host().created["fb/judgemessage.txt"],
              english ? "WA Wrong answer \"YES\" instead of \"NO\"\n"
                      : "WA Неверный ответ \"YES\" вместо \"NO\"\n");
  }
  // A wrong command line that asks for English gets its usage in English.
  Reset();
  Host().commandLine = "in ans fb english";
  Host().programPath = "C:\\JUDGE\\CHECK.EXE";
  // The three names are all there, so it is the first argument, marked as one that cannot be cut
  // back, that makes the line wrong. The flag in fourth place must be found all the same.
  Host().ambiguousAt = 1;
  EXPECT_EQ(RunToEnd(KattisStartUp), 1);
  EXPECT_EQ(Host().standardError,
            "FAIL The checker must be called with the following arguments: CHECK.EXE <input file> "
            "<answer file> <feedback dir> [<argument>...] < <output file>\n");
}

TEST_F(KattisStartUpTest, TheRulesOnNamesCoverTheThreeNamesAlone) {
  // An argument that cannot be cut back (a blank, an empty one) among the
  // flags moves no name; among the names it is a wrong command line.
  for (const std::size_t at : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(at);
    Reset();
    Host().AddFile(FakeHost::standardInput, "YES\n");
    Host().commandLine = "in ans fb x y";
    Host().ambiguousAt = at;
    const int exitCode = RunToEnd([] {
      KattisStartUp();
      RunChecker();
    });
    // Judged: a wrong answer.
    EXPECT_EQ(exitCode, at <= 3 ? 1 : 43);
    EXPECT_EQ(Host().readersOpened.empty(), at <= 3);
  }
}

TEST_F(KattisStartUpTest, EnglishOnlyAsAFlagOfItsOwn) {
  struct Case {
    std::string commandLine;
    bool english;
  };
  // Only words after the third name count, and only the whole word in small letters. In the fourth
  // and fifth cases english is the name of the input file and of the folder.
  const Case cases[] = {
      {"in ans fb", false},
      {"in ans fb english", true},
      {"in ans fb case_sensitive english float_tolerance 1e-6", true},
      {"english ans fb", false},
      {"in ans english", false},
      {"in ans fb English", false},
      {"in ans fb englishx", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    // No Reset between cases: the function is called on its own, without start-up, and answers
    // from the command line.
    Host().commandLine = c.commandLine;
    EXPECT_EQ(KattisAsksForEnglish(), c.english);
  }
}

}  // namespace
