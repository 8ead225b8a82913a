// The reports for other testing systems on the fake host: what each makes of
// every judgement Finish can hand over, and of its own output failing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer.h"
#include "checklib/report.h"
#include "conventions/cms.h"
#include "conventions/kattis.h"
#include "conventions/pc2.h"
#include "conventions/sio2.h"
#include "conventions/testlib.h"
#include "conventions/utf8_text.h"
#include "generated/checker_programs.h"
#include "tests/support/convention_model.h"
#include "tests/support/fake_host.h"

namespace {

using convention_model::ExitCode;
using convention_model::ExpectedOutcome;
using convention_model::Outcome;
using convention_model::Program;
using convention_model::ReportForm;

const std::string extra = "Лишняя информация в выходном файле";
const std::string badVerdict = "Неверный код результата проверки";
// Ends in a blank, so that the tests can put the file's name right after it.
const std::string noResultFile = "Невозможно создать файл с результатом проверки ";

// A judgement as Finish hands it over, and what every report must take it
// for: one of the four verdicts these systems know, with its comment.
struct Case {
  Verdict verdict;
  std::string comment;  // UTF-8
  // Handed to the reports but not to the model, which gets the settled code and comment alone.
  bool extraOutput;
  // 0 is accepted, 1 a wrong answer, 2 a wrong output format, 5 a failure. Verdicts 3, 4, 6, 7 and
  // -1 all become 5 with badVerdict as the comment, and their own comment is dropped.
  int settled;  // 0, 1, 2 or 5
  std::string settledComment;
};

// Later tests pick cases by index: 0 and 1 are accepted, without and with a comment, 2 is a wrong
// answer, 5 a failure with a comment. New cases belong after these, or those tests judge something
// else.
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
  // A judgement holds CP866, a byte to a letter, while the table is in UTF-8.
  return Judgement{c.verdict, ShortString(Cp866Bytes(c.comment)), c.extraOutput};
}

// What the judge accepted, for the testlib family's accept line, in the
// report tests that hand a judgement over without a judge.
const std::string acceptedHere = "NO 3";
ShortString AcceptedHere() { return ShortString(acceptedHere); }

// What the program must make of the case.
Outcome ExpectedOf(Program program, ReportForm report, const Case& c) {
  return ExpectedOutcome(program, report, c.settled, c.settledComment, "", acceptedHere);
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    UseAcceptedText(AcceptedHere);
  }
};

TEST(ConventionModel, EveryRegisteredProgramOfAnotherSystemHasOne) {
  // A program registered without a model would have no behaviour test.
  for (const CheckerProgram& registered : checkerPrograms) {
    if (registered.convention == "classic" || registered.convention == "none") continue;
    SCOPED_TRACE(std::string(registered.name));
    bool modelled = false;
    for (const convention_model::ProgramEntry& entry : convention_model::Programs()) {
      modelled = modelled || entry.name == registered.name;
    }
    EXPECT_TRUE(modelled);
  }
}

// Each report of the testlib family, given a report file.
struct TestlibForm {
  const Report* report;
  Program program;
  ReportForm form;
};

const TestlibForm testlibForms[] = {
    {&testlibReport, Program::testlib, ReportForm::plain},
    {&testlibXmlReport, Program::testlib, ReportForm::xml},
    {&ejudgeReport, Program::ejudge, ReportForm::plain},
    {&ejudgeXmlReport, Program::ejudge, ReportForm::xml},
};

std::string NameOf(const TestlibForm& form) {
  return convention_model::ProgramName(form.program) +
         (form.form == ReportForm::xml ? " xml" : " plain");
}

TEST_F(ReportTest, TestlibFamilyEveryJudgement) {
  for (const TestlibForm& form : testlibForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(NameOf(form) + ", " + std::to_string(c.verdict) + " " + c.comment);
      ResetRun();
      // The expected outcome comes from the model, so one loop serves all 48 pairs of a form and a
      // case.
      const Outcome expected = ExpectedOf(form.program, form.form, c);
      const Delivery delivery = form.report->deliver(JudgementOf(c), ShortString("rep"));
      EXPECT_EQ(delivery.exitCode, expected.exitCode);
      EXPECT_EQ(delivery.failed, c.settled == 5);
      EXPECT_EQ(Host().standardError, expected.standardError);
      EXPECT_EQ(Host().standardOutput, expected.standardOutput);
      // The index gives an empty text where no file was made, and value_or does the same for a
      // model that expects none.
      EXPECT_EQ(Host().created["rep"], expected.file.value_or(""));
      EXPECT_TRUE(Host().console.empty());
    }
  }
}

TEST_F(ReportTest, TestlibFamilyAcceptedLineNamesWhatWasAcceptedAndNothingElseDoes) {
  // "ok" alone is what systems that read the line refuse; the report file
  // never holds what was accepted.
  struct Accepted {
    const char* answer;
    std::string comment;
    std::string line;
  };
  const Accepted rows[] = {
      {"YES", "", "ok YES\n"},
      {"NO 0", "", "ok NO 0\n"},
      {"NO 100", "", "ok NO 100\n"},
      {"NO 3", "все верно", "ok NO 3 все верно\n"},
  };
  for (const Accepted& row : rows) {
    const Judgement judgement{verdictOk, ShortString(Cp866Bytes(row.comment)), false};
    EXPECT_EQ(TestlibErrorLine(judgement, ShortString(row.answer)).View(), row.line);
    EXPECT_EQ(TestlibReportFile(judgement, formXml).View(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"accepted\">" +
                  row.comment + "</result>\n");
  }
  const Judgement wrong{verdictWrongAnswer, ShortString(), false};
  EXPECT_EQ(TestlibErrorLine(wrong, ShortString("YES")).View(), "wrong answer\n");
}

TEST_F(ReportTest, TestlibFamilyReportFileThatFailsIsAFailureNamingIt) {
  for (const TestlibForm& form : testlibForms) {
    for (const int fault : {0, 1, 2, 3}) {
      for (const Case& c : {cases[1], cases[5]}) {
        SCOPED_TRACE(NameOf(form) + " fault " + std::to_string(fault));
        ResetRun();
        ResultFaults& faults = Host().resultFaults["rep"];
        (fault == 0   ? faults.failCreate
         : fault == 1 ? faults.failWrite
         : fault == 2 ? faults.failCut
                      : faults.failClose) = true;
        const Delivery delivery = form.report->deliver(JudgementOf(c), ShortString("rep"));
        EXPECT_EQ(delivery.exitCode, ExitCode(form.program, 5));
        EXPECT_TRUE(delivery.failed);
        EXPECT_EQ(Host().standardError,
                  convention_model::UnwrittenFile(form.program, c.settled, c.settledComment,
                                                  noResultFile + "rep")
                      .standardError);
      }
    }
  }
}

TEST_F(ReportTest, WrittenFileThatIsAFileBeingReadIsRefusedByEveryProgram) {
  struct Run {
    Program program;
    void (*startUp)();
    std::string commandLine;
    std::string link;  // another name of a file read, if the written file is it
    std::string written;
  };
  const Run runs[] = {
      {Program::testlib, [] { TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer); },
       "in out ans ans", "", "ans"},
      {Program::testlib, [] { TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer); },
       "in out ans rep -appes", "out", "rep"},
      {Program::ejudge, [] { TestlibStartUp(ejudgeReport, ejudgeXmlReport, AcceptedAnswer); },
       "in out ans in", "", "in"},
      {Program::kattis, KattisStartUp, "in ans fb", "ans", "fb/judgemessage.txt"},
      {Program::kattis, KattisStartUp, "in ans fb", FakeHost::standardInput, "fb/judgemessage.txt"},
      // PC^2 writes its file for failures too, but never over a file read.
      {Program::pc2, Pc2StartUp, "in out ans ans", "", "ans"},
      {Program::pc2, Pc2StartUp, "in out ans res case_sensitive", "out", "res"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.commandLine + " " + run.link);
    ResetRun();
    for (const char* name : {"in", "out", "ans", FakeHost::standardInput}) {
      Host().AddFile(name, "");
    }
    if (!run.link.empty()) Host().links[run.written] = run.link;
    Host().commandLine = run.commandLine;
    const int exitCode = RunToEnd([&run] {
      run.startUp();
      RunChecker();
    });
    // The empty input is a failure of its own, shown before the refusal.
    const Outcome failure = convention_model::UnwrittenFile(
        run.program, 5, "Неожиданный конец файла, ожидалось целое число (in)",
        noResultFile + run.written);
    EXPECT_EQ(exitCode, failure.exitCode);
    EXPECT_EQ(Host().standardError, failure.standardError);
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST_F(ReportTest, TestlibFamilyWithoutAReportFileWritesNone) {
  // An empty name means no report file. Without one the form of the report makes no difference, so
  // the XML report is held against ReportForm::none.
  const Delivery delivery = testlibXmlReport.deliver(JudgementOf(cases[2]), ShortString());
  const Outcome expected = ExpectedOf(Program::testlib, ReportForm::none, cases[2]);
  EXPECT_EQ(delivery.exitCode, expected.exitCode);
  EXPECT_TRUE(Host().created.empty());
  EXPECT_EQ(Host().standardError, expected.standardError);
}

TEST_F(ReportTest, StandardErrorThatFailsChangesNoVerdict) {
  Host().failStandardError = true;
  EXPECT_EQ(ejudgeReport.deliver(JudgementOf(cases[2]), ShortString("rep")).exitCode,
            ExitCode(Program::ejudge, 1));
  EXPECT_EQ(kattisReport.deliver(JudgementOf(cases[5]), ShortString("msg")).exitCode,
            ExitCode(Program::kattis, 5));
  EXPECT_EQ(cmsReport.deliver(JudgementOf(cases[2]), ShortString()).exitCode,
            ExitCode(Program::cms, 1));
  EXPECT_EQ(Host().standardOutput, "0.0\n");
  EXPECT_EQ(pc2Report.deliver(JudgementOf(cases[5]), ShortString()).exitCode,
            convention_model::UnwrittenFailure(Program::pc2, "").exitCode);
}

TEST_F(ReportTest, XmlEscapesMarkupAndEveryByteIsItsGlyph) {
  const std::string bytes = "&<>\"'\x01\x1b[\x7f\xF0\xFF";
  const Judgement judgement{verdictPresentationError, ShortString(bytes), false};
  EXPECT_EQ(TestlibReportFile(judgement, formXml).View(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"presentation-error\">"
            "&amp;&lt;&gt;&quot;'☺←[⌂Ё\u00A0</result>\n");
  EXPECT_EQ(TestlibReportFile(judgement, formPlain).View(), "&<>\"'☺←[⌂Ё\u00A0");
  EXPECT_EQ(TestlibErrorLine(judgement, ShortString()).View(),
            "wrong output format &<>\"'☺←[⌂Ё\u00A0\n");
}

TEST(Utf8Text, HoldsTheLongestComment) {
  // 255 quotation marks, each six bytes escaped.
  const Judgement judgement{verdictPresentationError, ShortString(std::string(255, '"')), false};
  const std::string xml(TestlibReportFile(judgement, formXml).View());
  EXPECT_TRUE(xml.ends_with("&quot;</result>\n"));
  EXPECT_EQ(xml.size(), 75 + 255 * 6 + 10);
  // PC^2's file with a name of 255 quotation marks too.
  const std::string pc2 =
      std::string(Pc2ResultFile(judgement, ShortString(std::string(255, '"'))).View());
  EXPECT_TRUE(pc2.ends_with("&quot;</result>\n"));
  // The declaration, the element's start, the escaped name, the status,
  // a space, the escaped comment and the end.
  EXPECT_EQ(pc2.size(), 38 + 53 + 255 * 6 + 2 + 45 + 1 + 255 * 6 + 10);
  // 255 bytes of three-byte glyphs.
  Utf8Text text;
  text.AppendGlyphs(ShortString(std::string(255, '\x01')));
  EXPECT_EQ(text.View().size(), 255u * 3);
}

// The builder's escapes over a store that grows, as checker-explain keeps
// its texts: a file's bytes quoted, a file's name with its UTF-8 kept, UTF-8
// text for XML.
TEST(Utf8Text, EscapesFileBytesNamesAndXml) {
  struct Grows {
    std::string bytes;
    void Put(std::string_view part) { bytes.append(part); }
    std::string_view View() const { return bytes; }
  };
  const struct {
    std::string_view in;
    std::string quoted, name, xml;
  } escapeCases[] = {
      {"YES", "\"YES\"", "YES", "YES"},
      {std::string_view("a\0\t\r\n\"\\", 7), "\"a\\x00\\t\\r\\n\\\"\\\\\"",
       "a\\x00\\x09\\x0D\\x0A\"\\\\", std::string("a\0\t\r\n&quot;\\", 12)},
      // One-to-one: a real escape byte and the four bytes of its escape
      // differ, and so do the characters that hide or reorder text from
      // the escapes of their bytes.
      {"e\x1b", "", "e\\x1B", ""},
      {"e\\x1B", "", "e\\\\x1B", ""},
      {"01\u202Eni.50", "", "01\\xE2\\x80\\xAEni.50", ""},
      {"a\u009B31m", "", "a\\xC2\\x9B31m", ""},
      {"a\u2028b\u2029c", "", "a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9c", ""},
      {"\u200E\u200F\u061C", "", "\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9C", ""},
      {"\u200B\u200C\u200D\uFEFF\u2066\u2069\u202A", "",
       "\\xE2\\x80\\x8B\\xE2\\x80\\x8C\\xE2\\x80\\x8D\\xEF\\xBB\\xBF\\xE2\\x81\\xA6"
       "\\xE2\\x81\\xA9\\xE2\\x80\\xAA",
       ""},
      // Their neighbours read as they are.
      {"\u00A0\u200A\u2010\u202F\u2065\u206A\u061B", "",
       "\u00A0\u200A\u2010\u202F\u2065\u206A\u061B", ""},
      {"тест\x1b[31m", "\"\\xD1\\x82\\xD0\\xB5\\xD1\\x81\\xD1\\x82\\x1B[31m\"", "тест\\x1B[31m",
       "тест\x1b[31m"},
      // Not UTF-8: a lone continuation byte, an overlong form, a surrogate,
      // past U+10FFFF, a cut sequence.
      {"\x80\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE2\x82", "",
       "\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\\xE2\\x82", ""},
      {"<a & \"b\">\x7f", "", "<a & \"b\">\\x7F", "&lt;a &amp; &quot;b&quot;&gt;\x7f"},
  };
  for (const auto& c : escapeCases) {
    SCOPED_TRACE(std::string(c.in));
    BasicUtf8Text<Grows> quoted, name, xml;
    if (!c.quoted.empty()) {
      quoted.AppendQuoted(c.in);
      EXPECT_EQ(quoted.View(), c.quoted);
    }
    name.AppendName(c.in);
    EXPECT_EQ(name.View(), c.name);
    if (!c.xml.empty()) {
      xml.AppendEscapedUtf8(c.in);
      EXPECT_EQ(xml.View(), c.xml);
    }
  }
}

TEST_F(ReportTest, KattisEveryJudgement) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.verdict) + " " + c.comment);
    ResetRun();
    const Outcome expected = ExpectedOf(Program::kattis, ReportForm::none, c);
    const Delivery delivery = kattisReport.deliver(JudgementOf(c), ShortString("fb/msg"));
    EXPECT_EQ(delivery.exitCode, expected.exitCode);
    EXPECT_EQ(delivery.failed, c.settled == 5);
    // The message, and nothing else.
    EXPECT_EQ(Host().created, (std::map<std::string, std::string>{{"fb/msg", *expected.file}}));
    EXPECT_EQ(Host().standardError, expected.standardError);
    EXPECT_EQ(Host().standardOutput, expected.standardOutput);
    EXPECT_TRUE(Host().console.empty());
  }
}

TEST_F(ReportTest, KattisFailureIsWrittenOnceIntoTheMessage) {
  // DOMjudge appends standard error to the judgement message.
  const Delivery delivery = kattisReport.deliver(JudgementOf(cases[5]), ShortString("fb/msg"));
  EXPECT_TRUE(delivery.failed);
  EXPECT_EQ(Host().created["fb/msg"], "ОШИБКА Ошибка чтения файла (in)\n");
  // Were the failure on standard error too, it would show twice in the message.
  EXPECT_EQ(Host().standardError, "");
}

// Kattis's judgement message and PC^2's result file: each convention's one
// file, written for every verdict.
struct FileReport {
  const Report* report;
  Program program;
  std::string name;
};

const FileReport fileReports[] = {
    {&kattisReport, Program::kattis, "fb/judgemessage.txt"},
    {&pc2Report, Program::pc2, "142XRSAM.1.txt"},
};

TEST_F(ReportTest, FileThatCannotBeWrittenIsAFailureOnStandardError) {
  for (const FileReport& file : fileReports) {
    for (const int fault : {0, 1, 2, 3}) {
      for (const Case& c : {cases[0], cases[5]}) {
        SCOPED_TRACE(file.name + " fault " + std::to_string(fault) + " " + c.comment);
        ResetRun();
        ResultFaults& faults = Host().resultFaults[file.name];
        (fault == 0   ? faults.failCreate
         : fault == 1 ? faults.failWrite
         : fault == 2 ? faults.failCut
                      : faults.failClose) = true;
        const Delivery delivery = file.report->deliver(JudgementOf(c), ShortString(file.name));
        // A failure of the run's own shows its line before the refusal.
        const Outcome failure = convention_model::UnwrittenFile(
            file.program, c.settled, c.settledComment, noResultFile + file.name);
        EXPECT_EQ(delivery.exitCode, failure.exitCode);
        EXPECT_TRUE(delivery.failed);
        EXPECT_EQ(Host().standardError, failure.standardError);
        EXPECT_EQ(Host().standardOutput, "");
      }
    }
    // No name yet: a wrong command line, on standard error alone.
    ResetRun();
    EXPECT_EQ(file.report->deliver(JudgementOf(cases[5]), ShortString()).exitCode,
              convention_model::UnwrittenFailure(file.program, "").exitCode);
    EXPECT_TRUE(Host().created.empty());
    EXPECT_EQ(Host().standardError, "ОШИБКА Ошибка чтения файла (in)\n");
  }
}

TEST_F(ReportTest, Pc2EveryJudgement) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.verdict) + " " + c.comment);
    ResetRun();
    const Outcome expected = ExpectedOutcome(Program::pc2, ReportForm::none, c.settled,
                                             c.settledComment, "142XRSAM.1.txt");
    const Delivery delivery = pc2Report.deliver(JudgementOf(c), ShortString("142XRSAM.1.txt"));
    EXPECT_EQ(delivery.exitCode, expected.exitCode);
    EXPECT_EQ(delivery.failed, c.settled == 5);
    // The result file, failures included, and nothing else.
    EXPECT_EQ(Host().created,
              (std::map<std::string, std::string>{{"142XRSAM.1.txt", *expected.file}}));
    EXPECT_EQ(Host().standardError, "");
    EXPECT_EQ(Host().standardOutput, "");
    EXPECT_TRUE(Host().console.empty());
  }
}

TEST_F(ReportTest, Pc2EscapesTheTextAndTheNameSoThatAParserReadsThemBack) {
  // Markup, control bytes, CR and LF (kept through a parser's line-end
  // rule only as references), DEL, letters and the no-break space.
  const std::string bytes = "&<>\"'\x01\x1b[\r\n\r\x7f\xF0\xFF";
  EXPECT_EQ(Pc2ResultFile(Judgement{verdictPresentationError, ShortString(bytes), false},
                          ShortString("a&b\"<c>'.txt"))
                .View(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"No - Output Format "
            "Error\" security=\"a&amp;b&quot;&lt;c&gt;'.txt\">PE Неверный формат вывода "
            "&amp;&lt;&gt;&quot;'☺←[&#13;&#10;&#13;⌂Ё\u00A0</result>\n");
  // A name of UTF-8 is written back as it is.
  EXPECT_EQ(
      Pc2ResultFile(Judgement{verdictOk, ShortString(), false}, ShortString("résumé.xml")).View(),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result outcome=\"accepted\" "
      "security=\"résumé.xml\">ok</result>\n");
}

TEST(Pc2Name, FitsXmlOnlyAsUtf8OfCharactersXmlAllows) {
  struct Name {
    std::string name;
    bool fits;
  };
  const Name names[] = {
      {"142XRSAM.1.txt", true},
      {"/tmp/a&b\"c\x7f", true},
      {"тест.xml", true},
      {"\xF0\x9F\x98\x80", true},   // U+1F600
      {"\xEF\xBF\xBD", true},       // U+FFFD
      {"\xEF\xBF\xBE", false},      // U+FFFE
      {"\xEF\xBF\xBF", false},      // U+FFFF
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xC0\xAF", false},          // an overlong form
      {"\xE0\x80\xAF", false},      // another
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xFF", false},
      {"a\x80", false},
      {"\xD0", false},  // cut short
      {"\xE2\x82", false},
      {"\xD0x", false},
  };
  for (const Name& c : names) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Pc2NameFitsXml(c.name), c.fits);
  }
}

TEST_F(ReportTest, CmsEveryJudgement) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.verdict) + " " + c.comment);
    ResetRun();
    const Outcome expected = ExpectedOf(Program::cms, ReportForm::none, c);
    const Delivery delivery = cmsReport.deliver(JudgementOf(c), ShortString());
    EXPECT_EQ(delivery.exitCode, expected.exitCode);
    EXPECT_EQ(delivery.failed, c.settled == 5);
    EXPECT_EQ(Host().standardOutput, expected.standardOutput);
    EXPECT_EQ(Host().standardError, expected.standardError);
    EXPECT_TRUE(Host().created.empty());
  }
}

TEST_F(ReportTest, CmsWritesEachGlyphThatCmsRefusesAsTheReplacementCharacter) {
  // FF, F8, FA and FD show as U+00A0, U+00B0, U+00B7 and U+00A4; CR and LF
  // stay line controls, which a line cannot hold. The other glyphs stay.
  const std::string bytes = "\xFF\xF8\xFA\xFD\r\n\xF0\xF9\xFC\x01\x7F";
  const std::string replaced = "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDЁ∙№☺⌂";
  ResetRun();
  cmsReport.deliver(Judgement{verdictPresentationError, ShortString(bytes), false}, ShortString());
  EXPECT_EQ(Host().standardError,
            "translate:wrong\nADMIN_MESSAGE: PE Неверный формат вывода " + replaced + "\n");
  ResetRun();
  // A failure gets one line, without translate:wrong, but the same replacements.
  cmsReport.deliver(Judgement{verdictFail, ShortString(bytes), false}, ShortString());
  EXPECT_EQ(Host().standardError, "ОШИБКА " + replaced + "\n");
  // The other systems show the glyphs themselves.
  ResetRun();
  kattisReport.deliver(Judgement{verdictPresentationError, ShortString(bytes), false},
                       ShortString("msg"));
  EXPECT_EQ(Host().created["msg"], "PE Неверный формат вывода \u00A0°·¤\r\nЁ∙№☺⌂\n");

  // Every byte, against the model's decoding of the glyphs.
  for (const std::size_t from : {std::size_t{0}, std::size_t{128}}) {
    std::string all;
    // Appended one by one, as the first half holds a zero byte, at which a C string would end.
    for (std::size_t b = from; b < from + 128; ++b) all += static_cast<char>(b);
    ResetRun();
    cmsReport.deliver(Judgement{verdictWrongAnswer, ShortString(all), false}, ShortString());
    EXPECT_EQ(Host().standardError,
              "translate:wrong\nADMIN_MESSAGE: " +
                  convention_model::CmsLine("WA Неверный ответ " + Glyphs(all)) + "\n");
  }
}

TEST_F(ReportTest, Sio2EveryJudgement) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.verdict) + " " + c.comment);
    ResetRun();
    const Outcome expected = ExpectedOf(Program::sio2, ReportForm::none, c);
    const Delivery delivery = sio2Report.deliver(JudgementOf(c), ShortString());
    EXPECT_EQ(delivery.exitCode, expected.exitCode);
    EXPECT_EQ(delivery.failed, c.settled == 5);
    EXPECT_EQ(Host().standardOutput, expected.standardOutput);
    EXPECT_EQ(Host().standardError, expected.standardError);
    EXPECT_TRUE(Host().created.empty());
    EXPECT_TRUE(Host().console.empty());
  }
}

TEST_F(ReportTest, Sio2LinesThatCannotBeWrittenAreAFailureSio2DoesNotScore) {
  for (const Case& c : {cases[0], cases[2], cases[3]}) {
    ResetRun();
    Host().failStandardOutput = true;
    const Delivery delivery = sio2Report.deliver(JudgementOf(c), ShortString());
    EXPECT_EQ(delivery.exitCode, ExitCode(Program::sio2, 5));
    EXPECT_GE(delivery.exitCode, 2);
    EXPECT_TRUE(delivery.failed);
    EXPECT_EQ(Host().standardError, ExpectedOutcome(Program::sio2, ReportForm::none, 5,
                                                    "Ошибка записи в стандартный вывод")
                                        .standardError);
  }
}

TEST_F(ReportTest, CmsScoreThatCannotBeWrittenIsAFailure) {
  // Right or wrong, the result is the same: the score on standard output is the verdict for CMS,
  // so without it there is none to give. Standard error failing, as tested above, costs only the
  // comment.
  for (const Case& c : {cases[0], cases[2]}) {
    ResetRun();
    Host().failStandardOutput = true;
    const Delivery delivery = cmsReport.deliver(JudgementOf(c), ShortString());
    EXPECT_EQ(delivery.exitCode, ExitCode(Program::cms, 5));
    EXPECT_TRUE(delivery.failed);
    EXPECT_EQ(Host().standardError, ExpectedOutcome(Program::cms, ReportForm::none, 5,
                                                    "Ошибка записи в стандартный вывод")
                                        .standardError);
  }
}

}  // namespace
