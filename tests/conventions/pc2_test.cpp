// The PC^2 start-up on the fake host: the files in their roles, the result
// file, the flags and the language, and a result file name that XML cannot
// give back (the command lines every start-up refuses are in
// command_line_test.cpp).
#include "conventions/pc2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/answer.h"
#include "checklib/message.h"
#include "checklib/run.h"
#include "tests/conventions/start_up_fixture.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"

namespace {

class Pc2StartUpTest : public StartUpTest {};

int JudgeToEnd() {
  return RunToEnd([] {
    Pc2StartUp();
    RunChecker();
  });
}

TEST_F(Pc2StartUpTest, TakesPc2sOrderAndWritesTheResultFileAsNamed) {
  Host().commandLine = "in out ans 142XRSAM.1.txt";
  Pc2StartUp();
  EXPECT_EQ(&ReportInForce(), &pc2Report);
  EXPECT_EQ(resultFileName.View(), "142XRSAM.1.txt");
  EXPECT_EQ(Host().readersOpened, (std::vector<std::string>{"in", "out", "ans"}));
  EXPECT_EQ(Probe(outputReader).Current(), 'N');
}

TEST_F(Pc2StartUpTest, EnglishOnlyAsAFlagOfItsOwnAfterTheFourNames) {
  struct Case {
    std::string commandLine;
    bool english;
  };
  const Case cases[] = {
      {"in out ans res", false},
      {"in out ans res english", true},
      {"in out ans res case_sensitive english 1e-6", true},
      // The fourth argument is the result file's name, whatever it says.
      {"in out ans english", false},
      {"in out ans res English", false},
      {"in out ans res englishx", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    Reset();
    Host().commandLine = c.commandLine;
    EXPECT_EQ(JudgeToEnd(), 0);
    EXPECT_EQ(LanguageInForce(), c.english ? languageEnglish : languageRussian);
    const std::string name = c.commandLine.substr(11, c.commandLine.find(' ', 11) - 11);
    // A one-vertex graph and "NO": the count is missing.
    EXPECT_EQ(Host().created[name],
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"No - Output Format "
              "Error\" security=\"" +
                  name + "\">" +
                  (c.english ? "PE Presentation error Unexpected end of file, an integer expected"
                             : "PE Неверный формат вывода Неожиданный конец файла, ожидалось "
                               "целое число") +
                  "</result>\n");
  }
}

TEST_F(Pc2StartUpTest, TheRulesOnNamesCoverTheFourNamesAlone) {
  // An argument that cannot be cut back (a blank, an empty one) among the
  // flags moves no name; among the names it is a wrong command line.
  for (const std::size_t at : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(at);
    Reset();
    Host().commandLine = "in out ans res x y";
    Host().ambiguousAt = at;
    EXPECT_EQ(JudgeToEnd(), at <= 4 ? 1 : 0);
    EXPECT_EQ(Host().readersOpened.empty(), at <= 4);
    EXPECT_EQ(Host().created.contains("res"), at > 4);
  }
}

TEST_F(Pc2StartUpTest, AResultFileNameThatXmlCannotGiveBackIsRefusedBeforeAnythingOpens) {
  for (const std::string name : {"res\xFF", "\xEF\xBF\xBE.txt", "\xD0"}) {
    SCOPED_TRACE(name);
    Reset();
    Host().commandLine = "in out ans " + name;
    EXPECT_EQ(JudgeToEnd(), 1);
    EXPECT_EQ(Host().standardError,
              "ОШИБКА Невозможно создать файл с результатом проверки " + Glyphs(name) + "\n");
    EXPECT_TRUE(Host().readersOpened.empty());
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST(Pc2NameFitsXml, TakesUtf8OfCharactersXmlAllowsAndNothingElse) {
  struct Case {
    std::string name;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"res.xml", true},
      {"\x7F", true},               // DEL
      {"\xC2\x80", true},           // U+0080, the least of two bytes
      {"рез.xml", true},            // Cyrillic
      {"\xEF\xBF\xBD", true},       // U+FFFD
      {"\xF0\x9F\x98\x80", true},   // U+1F600, four bytes
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xC1\xBF", false},          // a longer form than needed
      {"\xE0\x9F\xBF", false},      // the same, of three bytes
      {"\xF0\x8F\xBF\xBF", false},  // and of four
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xEF\xBF\xBE", false},      // U+FFFE
      {"a\xEF\xBF\xBF", false},     // U+FFFF
      {"\xD0", false},              // cut short
      {"\xD0\x41", false},          // not followed by a continuation
      {"\x80", false},              // a continuation alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pc2NameFitsXml(c.name), c.fits) << testing::PrintToString(c.name);
  }
}

}  // namespace
