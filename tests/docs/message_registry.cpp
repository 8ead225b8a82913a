// tests/docs/message_registry.cpp: the registry walked, and the documents'
// tables read.
#include "tests/docs/message_registry.h"

#include <cstddef>
#include <sstream>
#include <string_view>

#include "checklib/message.h"
#include "tests/support/cp866_text.h"

// Made by the linker around the section that CHECKER_MESSAGE fills: one
// pointer to each Message, end to end.
extern "C" const Message* const __start_checker_messages[];
extern "C" const Message* const __stop_checker_messages[];

std::vector<MessageTexts> RegisteredMessages() {
  std::vector<MessageTexts> texts;
  for (const Message* const* entry = __start_checker_messages; entry != __stop_checker_messages;
       ++entry) {
    const Message& message = **entry;
    texts.push_back(
        {Glyphs(std::string(message.Russian().View())), std::string(message.English().View())});
  }
  return texts;
}

namespace {

// A table row's cells, each as the fixed parts of its backquoted texts.
using Cell = std::vector<std::string>;

// The fixed parts of the backquoted texts in a cell: each text cut at its
// placeholders, <...>.
Cell FixedParts(std::string_view cell) {
  Cell parts;
  std::size_t open = cell.find('`');
  while (open != std::string_view::npos) {
    const std::size_t close = cell.find('`', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view code = cell.substr(open + 1, close - open - 1);
    std::size_t from = 0;
    while (from <= code.size()) {
      const std::size_t lt = code.find('<', from);
      const std::size_t gt = lt == std::string_view::npos ? lt : code.find('>', lt);
      const std::size_t end = gt == std::string_view::npos ? code.size() : lt;
      if (end > from) parts.emplace_back(code.substr(from, end - from));
      if (gt == std::string_view::npos) break;
      from = gt + 1;
    }
    open = cell.find('`', close + 1);
  }
  return parts;
}

// The cells of a table row, "| a | b |"; a pipe escaped as \| stays in its
// cell, unescaped.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += row[++i];
    } else if (row[i] == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return cells;
}

struct Row {
  Cell russian;
  Cell english;
};

// The rows of every table in the document's section of messages, or in the
// whole document when it names none; added to `rows`.
void AddMessageRows(const MessageDocument& document, std::vector<Row>& rows) {
  std::istringstream lines(document.text);
  std::string line;
  bool inSection = document.section.empty();
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!document.section.empty() && line.starts_with("## ")) inSection = line == document.section;
    if (!inSection || !line.starts_with('|') || !line.ends_with('|')) continue;
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() >= 2) rows.push_back({FixedParts(cells[0]), FixedParts(cells[1])});
  }
}

bool InCell(const std::string& text, const Cell& cell) {
  for (const std::string& part : cell) {
    if (part.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> MissingFromDocuments(const std::vector<MessageDocument>& documents,
                                              const std::vector<MessageTexts>& texts) {
  std::vector<Row> rows;
  for (const MessageDocument& document : documents) AddMessageRows(document, rows);
  std::vector<std::string> missing;
  for (const MessageTexts& text : texts) {
    bool russian = false;
    bool english = false;
    bool both = false;
    for (const Row& row : rows) {
      const bool hasRussian = InCell(text.russian, row.russian);
      const bool hasEnglish = InCell(text.english, row.english);
      russian = russian || hasRussian;
      english = english || hasEnglish;
      both = both || (hasRussian && hasEnglish);
    }
    if (both) continue;
    const char* why = !russian && !english ? "neither text is in a row"
                      : !russian           ? "the Russian text is in no row"
                      : !english           ? "the English text is in no row"
                                           : "no row holds both texts";
    missing.push_back("\"" + text.russian + "\" / \"" + text.english + "\": " + why);
  }
  return missing;
}
