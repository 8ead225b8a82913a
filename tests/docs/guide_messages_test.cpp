// The user guide's table of messages against the texts the programs have:
// every Message of the product libraries (the registry of
// checklib/message.h), its Russian and its English text, must stand in one
// row of the guide's "Messages" section. The check itself is tried on a
// fixture and on the guide with a text changed and a row taken out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/docs/message_registry.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string guidePath = CHECKER_USER_GUIDE;

std::string Guide() { return FileText(guidePath); }

// The guide with its one line holding `from` changed: `from` replaced by
// `to`, or with an empty `to` the line left out.
std::string Changed(const std::string& guide, const std::string& from, const std::string& to) {
  const std::size_t at = guide.find(from);
  EXPECT_NE(at, std::string::npos) << "the guide has no " << from;
  if (at == std::string::npos) return guide;
  EXPECT_EQ(guide.find(from, at + 1), std::string::npos) << "the guide has two " << from;
  if (!to.empty()) return guide.substr(0, at) + to + guide.substr(at + from.size());
  const std::size_t start = guide.rfind('\n', at) + 1;
  return guide.substr(0, start) + guide.substr(guide.find('\n', at) + 1);
}

// The registered message with this English text.
MessageTexts Registered(const std::string& english) {
  for (const MessageTexts& text : RegisteredMessages()) {
    if (text.english == english) return text;
  }
  ADD_FAILURE() << "no message \"" << english << "\" in the registry";
  return {};
}

std::string Missing(const MessageTexts& text, const std::string& why) {
  return "\"" + text.russian + "\" / \"" + text.english + "\": " + why;
}

TEST(GuideMessages, EveryMessageOfTheProgramsIsInTheGuidesTable) {
  const std::vector<MessageTexts> texts = RegisteredMessages();
  ASSERT_FALSE(texts.empty());
  for (const std::string& line : MissingFromGuide(Guide(), texts)) {
    ADD_FAILURE() << "not in the Messages section of " << guidePath << ": " << line;
  }
}

// Linked whole, the libraries bring every Message, even one of a file that
// nothing in this program calls: one of each library, the verdict texts
// and the usage header among them.
TEST(GuideMessages, TheRegistryHoldsTheMessagesOfEveryLibrary) {
  const std::vector<MessageTexts> texts = RegisteredMessages();
  const std::vector<MessageTexts> expected = {
      {"WA Неверный ответ", "WA Wrong answer"},
      {"Неверный код результата проверки", "Invalid check result code"},
      {"Тестирующая программа должна вызываться со следующими параметрами:",
       "The checker must be called with the following arguments:"},
      {"Ошибка открытия файла ", "Error opening file "},
      {"В ответе есть вершины не принадлежащие графу",
       "The answer has vertices that are not in the graph"},
      {"Ошибка записи в стандартный вывод", "Error writing to standard output"},
  };
  for (const MessageTexts& text : expected) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const MessageTexts& registered) {
      return registered.russian == text.russian && registered.english == text.english;
    })) << text.english;
  }
}

// What the guide lacks once changed, beyond what it lacks as it is (nothing,
// while the test above passes).
std::vector<std::string> MissingOnceChanged(const std::string& from, const std::string& to) {
  const std::vector<MessageTexts> texts = RegisteredMessages();
  const std::vector<std::string> before = MissingFromGuide(Guide(), texts);
  std::vector<std::string> after = MissingFromGuide(Changed(Guide(), from, to), texts);
  std::erase_if(after, [&](const std::string& line) {
    return std::find(before.begin(), before.end(), line) != before.end();
  });
  return after;
}

TEST(GuideMessages, AChangedEnglishTextIsNamed) {
  EXPECT_EQ(MissingOnceChanged("`Vertex number <v> out of range", "`Vertex no. <v> out of range"),
            std::vector<std::string>{
                Missing(Registered("Vertex number "), "the English text is in no row")});
}

TEST(GuideMessages, AMissingRowIsNamed) {
  EXPECT_EQ(
      MissingOnceChanged("| `Отсутствует файл <name>` |", ""),
      std::vector<std::string>{Missing(Registered("Missing file "), "neither text is in a row")});
}

TEST(GuideMessages, TheRulesOfTheTable) {
  const std::string fixture = FileText(CHECKER_MESSAGES_FIXTURE);
  struct Case {
    MessageTexts text;
    const char* why;  // nullptr: found
  };
  const Case cases[] = {
      // Each fixed part, blanks and quotation marks included.
      {{"Вершина ", "Vertex "}, nullptr},
      {{" указана дважды", " is listed twice"}, nullptr},
      {{"\" вместо \"YES\"", "\" instead of \"YES\""}, nullptr},
      {{"Строка \"", "Line \""}, nullptr},
      {{"Труба | внутри", "Pipe | inside"}, nullptr},
      {{"WA Неверный ответ", "WA Wrong answer"}, nullptr},
      // Not across a placeholder, nor with a placeholder's letters.
      {{"Вершина указана", "Vertex is"}, "neither text is in a row"},
      {{"Вершина v", "Vertex v"}, "neither text is in a row"},
      // Blanks and case count.
      {{"Вершина  ", "Vertex "}, "the Russian text is in no row"},
      {{"Вершина ", "vertex "}, "the English text is in no row"},
      // The English text of another row, or the Russian one in the English
      // column, is not it.
      {{"Только по-русски", "Only in Russian"}, "the English text is in no row"},
      {{"Только по-русски", "Только по-русски"}, "the English text is in no row"},
      {{"Первая", "First"}, "no row holds both texts"},
      // Only the "Messages" section counts.
      {{"Вне раздела", "Outside the section"}, "neither text is in a row"},
      {{"После раздела", "After the section"}, "neither text is in a row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.english);
    const std::vector<std::string> missing = MissingFromGuide(fixture, {c.text});
    if (c.why == nullptr) {
      EXPECT_TRUE(missing.empty()) << missing.front();
    } else {
      EXPECT_EQ(missing, std::vector<std::string>{Missing(c.text, c.why)});
    }
  }
}

}  // namespace
