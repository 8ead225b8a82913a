// The documents' tables of messages against the texts the programs have:
// every Message of the product libraries (the registry of
// checklib/message.h), its Russian and its English text, must stand in one
// row of the user guide's "Messages" section or of checker-explain's
// reference of texts (docs/explain-texts.md). The check itself is tried on a
// fixture and on the documents with a text changed and a row taken out.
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
const std::string explainTextsPath = CHECKER_EXPLAIN_TEXTS;

std::string Guide() { return FileText(guidePath); }
std::string ExplainTexts() { return FileText(explainTextsPath); }

// Where the texts are documented: the guide's "Messages" section and the
// whole reference of checker-explain's texts.
std::vector<MessageDocument> Documents(const std::string& guide, const std::string& explainTexts) {
  return {{guide, "## Messages"}, {explainTexts, ""}};
}

// A document with its one line holding `from` changed: `from` replaced by
// `to`, or with an empty `to` the line left out.
std::string Changed(const std::string& document, const std::string& from, const std::string& to) {
  const std::size_t at = document.find(from);
  EXPECT_NE(at, std::string::npos) << "the document has no " << from;
  if (at == std::string::npos) return document;
  EXPECT_EQ(document.find(from, at + 1), std::string::npos) << "the document has two " << from;
  if (!to.empty()) return document.substr(0, at) + to + document.substr(at + from.size());
  const std::size_t start = document.rfind('\n', at) + 1;
  return document.substr(0, start) + document.substr(document.find('\n', at) + 1);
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

TEST(GuideMessages, EveryMessageOfTheProgramsIsDocumented) {
  const std::vector<MessageTexts> texts = RegisteredMessages();
  ASSERT_FALSE(texts.empty());
  for (const std::string& line : MissingFromDocuments(Documents(Guide(), ExplainTexts()), texts)) {
    ADD_FAILURE() << "neither in the Messages section of " << guidePath << " nor in "
                  << explainTextsPath << ": " << line;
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

// What the documents lack once the guide's line holding `from` is changed,
// or with `inReference` the reference's, beyond what they lack as they are
// (nothing, while the test above passes).
std::vector<std::string> MissingOnceChanged(const std::string& from, const std::string& to,
                                            bool inReference = false) {
  const std::vector<MessageTexts> texts = RegisteredMessages();
  const std::string guide = Guide();
  const std::string reference = ExplainTexts();
  const std::vector<std::string> before = MissingFromDocuments(Documents(guide, reference), texts);
  std::vector<std::string> after =
      MissingFromDocuments(inReference ? Documents(guide, Changed(reference, from, to))
                                       : Documents(Changed(guide, from, to), reference),
                           texts);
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

// checker-explain's texts are looked for in their reference too: one
// changed there, or its row taken out, is named.
TEST(GuideMessages, TheReferenceOfExplainTextsCounts) {
  EXPECT_EQ(MissingOnceChanged("`  The proof: a self-loop at vertex <…>`",
                               "`  The proof: a loop at vertex <…>`", true),
            std::vector<std::string>{Missing(Registered("  The proof: a self-loop at vertex "),
                                             "the English text is in no row")});
  EXPECT_EQ(MissingOnceChanged("| `лексема длиннее 255 байт` |", "", true),
            std::vector<std::string>{
                Missing(Registered("a token longer than 255 bytes"), "neither text is in a row")});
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
    const std::vector<std::string> missing =
        MissingFromDocuments({{fixture, "## Messages"}}, {c.text});
    if (c.why == nullptr) {
      EXPECT_TRUE(missing.empty()) << missing.front();
    } else {
      EXPECT_EQ(missing, std::vector<std::string>{Missing(c.text, c.why)});
    }
  }
}

// A document named without a section counts whole, and a text may stand in
// any of the documents.
TEST(GuideMessages, EveryDocumentCounts) {
  const std::string fixture = FileText(CHECKER_MESSAGES_FIXTURE);
  EXPECT_EQ(MissingFromDocuments({{fixture, ""}}, {{"Вне раздела", "Outside the section"},
                                                   {"После раздела", "After the section"}}),
            std::vector<std::string>{});
  const std::vector<MessageDocument> two = {{fixture, "## Messages"},
                                            {"| `Другой <k>` | `Other <k>` |\n", ""}};
  EXPECT_EQ(MissingFromDocuments(two, {{"Другой ", "Other "}, {"Вершина ", "Vertex "}}),
            std::vector<std::string>{});
  EXPECT_EQ(MissingFromDocuments(two, {{"Другой ", "Vertex "}}),
            std::vector<std::string>{Missing({"Другой ", "Vertex "}, "no row holds both texts")});
}

}  // namespace
