// The reports for other testing systems on the fake host: what each makes of
// every judgement Finish can hand over, and of its own output failing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/report.h"
#include "conventions/cms.h"
#include "conventions/kattis.h"
#include "conventions/testlib.h"
#include "conventions/utf8_text.h"
#include "tests/support/fake_host.h"

namespace {

const std::string extra = "Лишняя информация в выходном файле";
const std::string badVerdict = "Неверный код результата проверки";
const std::string noResultFile = "Невозможно создать файл с результатом проверки ";

// A judgement as Finish hands it over, and what every report must take it
// for: one of the four verdicts these systems know, with its comment.
struct Case {
  Verdict verdict;
  std::string comment;  // UTF-8
  bool extraOutput;
  int settled;  // 0, 1, 2 or 5
  std::string settledComment;
};

const Case cases[] = {
    {0, "", false, 0, ""},
    {0, "все верно", false, 0, "все верно"},
    {1, "\"NO\" вместо \"YES\"", false, 1, "\"NO\" вместо \"YES\""},
    {2, "Отсутствует файл out", false, 2, "Отсутствует файл out"},
    {2, extra, true, 2, extra},
    {5, "Ошибка чтения файла (in)", false, 5, "Ошибка чтения файла (in)"},
    {5, "", false, 5, ""},
    // Invalid and partially correct verdicts: none of these systems gets
    // them, and this judge never gives them.
    {3, "dropped", false, 5, badVerdict},
    {4, "", false, 5, badVerdict},
    {6, "partly", false, 5, badVerdict},
    {7, "partly", false, 5, badVerdict},
    {-1, "partly", false, 5, badVerdict},
};

Judgement JudgementOf(const Case& c) {
  return Judgement{c.verdict, ShortString(Cp866Bytes(c.comment)), c.extraOutput};
}

const std::string statusTexts[] = {
    "ok", "WA Неверный ответ", "PE Неверный формат вывода", "", "", "ОШИБКА"};

std::string StatusLine(int settled, const std::string& comment) {
  return statusTexts[settled] + (comment.empty() ? "" : " " + comment);
}

// The quotation marks of the comments above, as XML writes them.
std::string QuotesEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '"' ? std::string("&quot;") : std::string(1, c);
  return escaped;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRun(); }
};

struct TestlibForm {
  const Report* report;
  int codes[6];  // by settled verdict 0, 1, 2 and 5
  bool xml;
};

const TestlibForm testlibForms[] = {
    {&testlibReport, {0, 1, 2, -1, -1, 3}, false},
    {&testlibXmlReport, {0, 1, 2, -1, -1, 3}, true},
    {&ejudgeReport, {0, 5, 4, -1, -1, 6}, false},
    {&ejudgeXmlReport, {0, 5, 4, -1, -1, 6}, true},
};

TEST_F(ReportTest, TestlibFamilyEveryJudgement) {
  const std::string words[] = {"ok", "wrong answer", "wrong output format", "", "", "FAIL"};
  const std::string outcomes[] = {"accepted", "wrong-answer", "presentation-error", "", "", "fail"};
  for (const TestlibForm& form : testlibForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(form.codes[1]) + (form.xml ? " xml, " : " plain, ") +
                   std::to_string(c.verdict) + " " + c.comment);
      ResetRun();
      const Delivery delivery = form.report->deliver(JudgementOf(c), ShortString("rep"));
      EXPECT_EQ(delivery.exitCode, form.codes[c.settled]);
      EXPECT_EQ(delivery.failed, c.settled == 5);
      const std::string& comment = c.settledComment;
      EXPECT_EQ(Host().standardError,
                words[c.settled] + (comment.empty() ? "" : " " + comment) + "\n");
      EXPECT_EQ(Host().standardOutput, "");
      EXPECT_EQ(Host().created["rep"],
                form.xml ? "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"" +
                               outcomes[c.settled] + "\">" + QuotesEscaped(comment) + "</result>\n"
                         : comment);
      EXPECT_TRUE(Host().console.empty());
    }
  }
}

TEST_F(ReportTest, TestlibFamilyReportFileThatFailsIsAFailureNamingIt) {
  for (const TestlibForm& form : testlibForms) {
    for (const int fault : {0, 1, 2}) {
      for (const Case& c : {cases[1], cases[5]}) {
        SCOPED_TRACE(std::to_string(form.codes[1]) + " fault " + std::to_string(fault));
        ResetRun();
        ResultFaults& faults = Host().resultFaults["rep"];
        (fault == 0 ? faults.failCreate : fault == 1 ? faults.failWrite : faults.failClose) = true;
        const Delivery delivery = form.report->deliver(JudgementOf(c), ShortString("rep"));
        EXPECT_EQ(delivery.exitCode, form.codes[5]);
        EXPECT_TRUE(delivery.failed);
        EXPECT_EQ(Host().standardError, "FAIL " + noResultFile + "rep\n");
      }
    }
  }
}

TEST_F(ReportTest, TestlibFamilyWithoutAReportFileWritesNone) {
  const Delivery delivery = testlibXmlReport.deliver(JudgementOf(cases[2]), ShortString());
  EXPECT_EQ(delivery.exitCode, 1);
  EXPECT_TRUE(Host().created.empty());
  EXPECT_EQ(Host().standardError, "wrong answer \"NO\" вместо \"YES\"\n");
}

TEST_F(ReportTest, StandardErrorThatFailsChangesNoVerdict) {
  Host().failStandardError = true;
  EXPECT_EQ(ejudgeReport.deliver(JudgementOf(cases[2]), ShortString("rep")).exitCode, 5);
  EXPECT_EQ(kattisReport.deliver(JudgementOf(cases[5]), ShortString("msg")).exitCode, 1);
  EXPECT_EQ(cmsReport.deliver(JudgementOf(cases[2]), ShortString()).exitCode, 0);
  EXPECT_EQ(Host().standardOutput, "0.0\n");
}

TEST_F(ReportTest, XmlEscapesMarkupAndEveryByteIsItsGlyph) {
  const std::string bytes = "&<>\"'\x01\x1b[\x7f\xF0\xFF";
  const Judgement judgement{verdictPresentationError, ShortString(bytes), false};
  EXPECT_EQ(TestlibReportFile(judgement, formXml).View(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"presentation-error\">"
            "&amp;&lt;&gt;&quot;'☺←[⌂Ё\u00A0</result>\n");
  EXPECT_EQ(TestlibReportFile(judgement, formPlain).View(), "&<>\"'☺←[⌂Ё\u00A0");
  EXPECT_EQ(TestlibErrorLine(judgement).View(), "wrong output format &<>\"'☺←[⌂Ё\u00A0\n");
}

TEST(Utf8Text, HoldsTheLongestComment) {
  // 255 quotation marks, each six bytes escaped.
  const Judgement judgement{verdictPresentationError, ShortString(std::string(255, '"')), false};
  const std::string xml(TestlibReportFile(judgement, formXml).View());
  EXPECT_TRUE(xml.ends_with("&quot;</result>\n"));
  EXPECT_EQ(xml.size(), 75 + 255 * 6 + 10);
  // 255 bytes of three-byte glyphs.
  Utf8Text text;
  text.AppendGlyphs(ShortString(std::string(255, '\x01')));
  EXPECT_EQ(text.View().size(), 255u * 3);
}

TEST_F(ReportTest, KattisEveryJudgement) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.verdict) + " " + c.comment);
    ResetRun();
    const Delivery delivery = kattisReport.deliver(JudgementOf(c), ShortString("fb/msg"));
    EXPECT_EQ(delivery.exitCode, c.settled == 0 ? 42 : c.settled == 5 ? 1 : 43);
    EXPECT_EQ(delivery.failed, c.settled == 5);
    const std::string message = StatusLine(c.settled, c.settledComment) + "\n";
    EXPECT_EQ(Host().created["fb/msg"], message);
    // Nothing else, and standard error only for a failure.
    EXPECT_EQ(Host().created.size(), 1u);
    EXPECT_EQ(Host().standardError, c.settled == 5 ? message : "");
    EXPECT_EQ(Host().standardOutput, "");
    EXPECT_TRUE(Host().console.empty());
  }
}

TEST_F(ReportTest, KattisMessageThatCannotBeWrittenIsAFailureOnStandardError) {
  for (const int fault : {0, 1, 2}) {
    ResetRun();
    ResultFaults& faults = Host().resultFaults["fb/judgemessage.txt"];
    (fault == 0 ? faults.failCreate : fault == 1 ? faults.failWrite : faults.failClose) = true;
    const Delivery delivery =
        kattisReport.deliver(JudgementOf(cases[0]), ShortString("fb/judgemessage.txt"));
    EXPECT_EQ(delivery.exitCode, 1);
    EXPECT_TRUE(delivery.failed);
    EXPECT_EQ(Host().standardError, "ОШИБКА " + noResultFile + "fb/judgemessage.txt\n");
  }
  // No name yet: a wrong command line, on standard error alone.
  ResetRun();
  EXPECT_EQ(kattisReport.deliver(JudgementOf(cases[5]), ShortString()).exitCode, 1);
  EXPECT_TRUE(Host().created.empty());
  EXPECT_EQ(Host().standardError, "ОШИБКА Ошибка чтения файла (in)\n");
}

TEST_F(ReportTest, CmsEveryJudgement) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.verdict) + " " + c.comment);
    ResetRun();
    const Delivery delivery = cmsReport.deliver(JudgementOf(c), ShortString());
    EXPECT_EQ(delivery.exitCode, c.settled == 5 ? 1 : 0);
    EXPECT_EQ(delivery.failed, c.settled == 5);
    const std::string line = StatusLine(c.settled, c.settledComment) + "\n";
    EXPECT_EQ(Host().standardOutput, c.settled == 0 ? "1.0\n" : c.settled == 5 ? "" : "0.0\n");
    EXPECT_EQ(Host().standardError, c.settled == 0   ? "translate:success\n"
                                    : c.settled == 5 ? line
                                                     : "translate:wrong\n" + line);
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST_F(ReportTest, CmsScoreThatCannotBeWrittenIsAFailure) {
  for (const Case& c : {cases[0], cases[2]}) {
    ResetRun();
    Host().failStandardOutput = true;
    const Delivery delivery = cmsReport.deliver(JudgementOf(c), ShortString());
    EXPECT_EQ(delivery.exitCode, 1);
    EXPECT_TRUE(delivery.failed);
    EXPECT_EQ(Host().standardError, "ОШИБКА Ошибка записи в стандартный вывод\n");
  }
}

}  // namespace
