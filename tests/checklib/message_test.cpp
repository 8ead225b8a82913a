// The checker's texts in both languages: every status and every comment the
// checker forms, run once in Russian (the language in force unless a
// start-up selects another) and once in English. Each English text stands
// once in the tables below; the composed ones are run again with their
// longest parts to show that they are cut at 255 bytes as the Russian ones
// are.
#include "checklib/message.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "checker/answer.h"
#include "checklib/run.h"
#include "checklib/start_up.h"
#include "checklib/verdict.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_reader_probe.h"

namespace {

const std::string triangle = "3\n1 2\n2 3\n3 1\n";
const std::string path = "3\n1 2\n2 3\n";
// Components ({1, 2}, {3}) and ({4}, {5}): three vertices are expected.
const std::string twoParts = "5\n1 3\n2 3\n4 5\n";

// A whole run: start-up on the command line, then the judge.
void WholeRun(const std::string& input, const std::string& output,
              const std::string& commandLine = "in out ans") {
  Host().AddFile("in", input);
  Host().AddFile("out", output);
  Host().commandLine = commandLine;
  StartUp();
  RunChecker();
}

// A run in the language, on a fresh host.
Outcome RunIn(Language language, const std::function<void()>& body) {
  ResetRun();
  UseLanguage(language);
  return Observe(body);
}

// What an English run showed holds nothing but printable ASCII and the line
// end, provided the files it read did.
void ExpectAsciiConsole() {
  for (const char c : Host().consoleBytes) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE((byte >= 32 && byte <= 126) || byte == '\r' || byte == '\n') << int{byte};
  }
}

struct StatusCase {
  Verdict verdict;
  int exitCode;
  std::string russian;
  std::string english;
};

const StatusCase statusCases[] = {
    {verdictOk, 0, "ok", "ok"},
    {verdictWrongAnswer, 1, "WA Неверный ответ", "WA Wrong answer"},
    {verdictPresentationError, 2, "PE Неверный формат вывода", "PE Presentation error"},
    {verdictFail, 5, "ОШИБКА", "FAIL"},
    {7, 7, "PC1 Частично верный ответ", "PC1 Partially correct answer"},
};

const std::string& StatusOf(int exitCode, Language language) {
  for (const StatusCase& c : statusCases) {
    if (c.exitCode == exitCode) return language == languageEnglish ? c.english : c.russian;
  }
  static const std::string none = "no status for this exit code";
  return none;
}

TEST(Message, StatusOfEveryVerdictInBothLanguages) {
  for (const StatusCase& c : statusCases) {
    SCOPED_TRACE(c.english);
    const Outcome russian = RunIn(languageRussian, [&] { Finish(c.verdict, ShortString("c")); });
    EXPECT_EQ(russian.status, c.russian);
    const Outcome english = RunIn(languageEnglish, [&] { Finish(c.verdict, ShortString("c")); });
    ExpectAsciiConsole();
    EXPECT_EQ(english.status, c.english);
    EXPECT_EQ(english.exitCode, c.exitCode);
    EXPECT_EQ(english.statusColour, russian.statusColour);
    EXPECT_EQ(english.beeped, russian.beeped);
    EXPECT_EQ(english.comment, "c");
  }
}

// A run whose comment may hold one variable part (a file name, a token, the
// contestant's first line), written {} in the expected texts.
struct CommentCase {
  const char* name;
  std::string part;
  std::function<void(const std::string& part)> run;
  int exitCode;
  std::string russian;
  std::string english;
};

std::string WithPart(std::string text, const std::string& part) {
  const std::size_t at = text.find("{}");
  if (at != std::string::npos) text.replace(at, 2, part);
  return text;
}

const CommentCase commentCases[] = {
    {"extra_output", "", [](auto&) { WholeRun(triangle, "YES\n1\n"); }, 2,
     "Лишняя информация в выходном файле", "Extra information in the output file"},
    {"invalid_verdict", "", [](auto&) { Finish(3, ShortString("dropped")); }, 5,
     "Неверный код результата проверки", "Invalid check result code"},
    {"result_file_not_created", "res",
     [](const std::string& name) {
       Host().resultFaults[name].failCreate = true;
       WholeRun(triangle, "YES\n", "in out ans " + name);
     },
     5, "Невозможно создать файл с результатом проверки {}",
     "Cannot create the check result file {}"},
    {"missing_output", "missing",
     [](const std::string& name) { WholeRun(path, "", "in " + name + " ans"); }, 2,
     "Отсутствует файл {}", "Missing file {}"},
    {"size_unknown", "in",
     [](const std::string& name) {
       Host().AddFile(name, path);
       Host().files[name].failSizeQuery = true;
       WholeRun(path, "NO\n", name + " out ans");
     },
     5, "Ошибка открытия файла {}", "Error opening file {}"},
    {"read_past_end", "",
     [](auto&) {
       Host().AddFile("in", "");
       inputReader.Open(ShortString("in"), roleInput);
       Probe(inputReader).Current();
     },
     5, "Чтение после конца файла (in)", "Read past the end of the file (in)"},
    {"read_error", "in",
     [](const std::string& name) {
       Host().AddFile(name, path);
       Host().files[name].failReadAt = 0;
       WholeRun(path, "NO\n", name + " out ans");
     },
     5, "Ошибка чтения файла ({})", "Error reading file ({})"},
    {"line_too_long", "", [](auto&) { WholeRun(path, std::string(256, 'N')); }, 2,
     "Слишком длинная строка во входном файле", "Line too long in the input file"},
    {"unexpected_end", "", [](auto&) { WholeRun(path, "NO\n"); }, 2,
     "Неожиданный конец файла, ожидалось целое число",
     "Unexpected end of file, an integer expected"},
    {"not_an_integer", "4x",
     [](const std::string& token) { WholeRun(twoParts, "NO\n3\n1 2 " + token + "\n"); }, 2,
     "Вместо \"{}\" ожидалось целое число", "Instead of \"{}\" an integer was expected"},
    {"too_big", "", [](auto&) { WholeRun(twoParts, "NO\n3\n1 2 32768\n"); }, 2,
     "Слишком большое число (ожидалось Integer)", "Number too big (Integer expected)"},
    {"vertex_count_range", "", [](auto&) { WholeRun("101\n", "NO\n"); }, 5,
     "Число вершин 101 вне диапазона 0..100 (in)", "Vertex count 101 out of range 0..100 (in)"},
    {"vertex_number_range", "", [](auto&) { WholeRun("3\n0 1\n", "NO\n"); }, 5,
     "Номер вершины 0 вне диапазона 1..100 (in)", "Vertex number 0 out of range 1..100 (in)"},
    {"yes_wanted", "NO", [](const std::string& line) { WholeRun(triangle, line + "\n"); }, 1,
     "\"{}\" вместо \"YES\"", "\"{}\" instead of \"YES\""},
    {"no_wanted", "YES", [](const std::string& line) { WholeRun(path, line + "\n"); }, 1,
     "\"{}\" вместо \"NO\"", "\"{}\" instead of \"NO\""},
    {"wrong_count", "", [](auto&) { WholeRun(twoParts, "NO\n2\n1 2\n"); }, 1,
     "Неверное количество вершин 2 вместо 3", "The count is 2, not 3"},
    {"listed_twice", "", [](auto&) { WholeRun(twoParts, "NO\n3\n1 1 4\n"); }, 1,
     "Вершина 1 указана в ответе дважды", "Vertex 1 is listed twice in the answer"},
    {"both_sides", "", [](auto&) { WholeRun(twoParts, "NO\n3\n3 4 5\n"); }, 1,
     "В ответе есть вершины из пересечения долей",
     "The answer has vertices from both sides of one component"},
    {"not_in_graph", "", [](auto&) { WholeRun(twoParts, "NO\n3\n1 2 101\n"); }, 1,
     "В ответе есть вершины не принадлежащие графу",
     "The answer has vertices that are not in the graph"},
};

const CommentCase& CommentCaseNamed(const std::string& name) {
  for (const CommentCase& c : commentCases) {
    if (name == c.name) return c;
  }
  ADD_FAILURE() << "no case " << name;
  return commentCases[0];
}

TEST(Message, EveryCommentInBothLanguages) {
  for (const CommentCase& c : commentCases) {
    SCOPED_TRACE(c.name);
    const Outcome russian = RunIn(languageRussian, [&] { c.run(c.part); });
    EXPECT_EQ(russian.exitCode, c.exitCode);
    EXPECT_EQ(russian.status, StatusOf(c.exitCode, languageRussian));
    EXPECT_EQ(russian.comment, WithPart(c.russian, c.part));

    const Outcome english = RunIn(languageEnglish, [&] { c.run(c.part); });
    ExpectAsciiConsole();
    EXPECT_EQ(english.exitCode, c.exitCode);
    EXPECT_EQ(english.status, StatusOf(c.exitCode, languageEnglish));
    EXPECT_EQ(english.comment, WithPart(c.english, c.part));
    EXPECT_EQ(english.statusColour, russian.statusColour);
    EXPECT_EQ(english.beeped, russian.beeped);
  }
}

// The comment line as the console shows it: space, comment, space, CR LF,
// cut to 255 bytes, of a comment that is itself cut to 255 bytes.
std::string CommentLine(const std::string& utf8) {
  return Glyphs((" " + Cp866Bytes(utf8).substr(0, 255) + " \r\n").substr(0, 255));
}

TEST(Message, ComposedCommentsAreCutAt255InBothLanguages) {
  struct Case {
    const char* name;  // of the comment case
    std::string part;  // the longest the run lets through
  };
  const Case cases[] = {
      {"result_file_not_created", std::string(255, 'r')},
      {"missing_output", std::string(255, 'o')},
      {"size_unknown", std::string(255, 'i')},
      // Refused by the start-up before it is opened, with the same text.
      {"size_unknown", std::string(300, 'i')},
      // The file's name is lost from the end.
      {"read_error", std::string(255, 'i')},
      {"not_an_integer", std::string(250, 'x')},
      {"yes_wanted", std::string(255, 'N')},
      {"no_wanted", std::string(255, 'Y')},
  };
  for (const Case& cut : cases) {
    const CommentCase& c = CommentCaseNamed(cut.name);
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(cut.part.size()));
    for (const Language language : {languageRussian, languageEnglish}) {
      const std::string& text = language == languageEnglish ? c.english : c.russian;
      ASSERT_GT(Cp866Bytes(WithPart(text, cut.part)).size(), 255u);
      const Outcome outcome = RunIn(language, [&] { c.run(cut.part); });
      EXPECT_EQ(outcome.exitCode, c.exitCode);
      EXPECT_EQ(outcome.commentLine, CommentLine(WithPart(text, cut.part)));
    }
  }
}

TEST(Message, TheLanguageStaysUntilChanged) {
  ResetRun();
  EXPECT_EQ(LanguageInForce(), languageRussian);
  UseLanguage(languageEnglish);
  EXPECT_EQ(LanguageInForce(), languageEnglish);
  EXPECT_EQ(RunToEnd([] { Finish(verdictFail, ShortString()); }), 5);
  EXPECT_EQ(LanguageInForce(), languageEnglish);
  UseLanguage(languageRussian);
  EXPECT_EQ(LanguageInForce(), languageRussian);
}

}  // namespace
