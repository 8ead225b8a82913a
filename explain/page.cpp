// explain/page.cpp
#include "explain/page.h"

#include "explain/text.h"

namespace explain {
namespace {

// Builds the whole page as one string, in the language in force. Page works in document order:
// head and summary, the filter's options, the table, a section for each row with an explanation,
// then the script. Names, statuses, comments, explanations and the summary pass through Escaped on
// their way in. The script works on the finished markup, so the ids, class names and data-verdict
// attributes written by Page must match those it looks up.
CHECKER_MESSAGE(textTitle, "Результаты проверки", "Judging results");
CHECKER_MESSAGE(textTestColumn, "Тест", "Test");
CHECKER_MESSAGE(textVerdictColumn, "Вердикт", "Verdict");
CHECKER_MESSAGE(textCommentColumn, "Комментарий", "Comment");
CHECKER_MESSAGE(textShow, "Показать: ", "Show: ");
CHECKER_MESSAGE(textAll, "все", "all");
CHECKER_MESSAGE(textSortHint, "Щелчок по заголовку столбца сортирует таблицу.",
                "Click a column's heading to sort the table.");

// Appends to out. Going byte by byte is sound for UTF-8, since no byte of a multi-byte character
// equals an ASCII one.
void Escaped(std::string& out, const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

// The hidden class is the one the script toggles. nth-child(2) is the verdict column, so moving
// that column means changing both rules.
constexpr const char* style = R"(body{font-family:sans-serif;margin:1em 2em;color:#222}
table{border-collapse:collapse}th,td{border:1px solid #ccc;padding:2px 8px;text-align:left;vertical-align:top}
th{cursor:pointer;background:#eee}tr.test[data-verdict=ok] td:nth-child(2){color:#070}
tr.test:not([data-verdict=ok]) td:nth-child(2){color:#b00}
section.explanation{border-top:1px solid #999;margin-top:1.5em}pre{white-space:pre-wrap}
svg{max-width:100%;height:auto}.hidden{display:none})";

// Runs at the end of the body, when the elements it looks up exist. Sorting compares numerically,
// so test 2 comes before test 10; each heading keeps its own direction, ascending at the first
// click. Appending a row that is already in the table moves it. The last apply brings the rows in
// line with whatever the filter holds at load.
constexpr const char* script = R"(
(function () {
  var filter = document.getElementById('verdict-filter');
  function apply() {
    var v = filter.value;
    document.querySelectorAll('[data-verdict]').forEach(function (e) {
      if (e.tagName === 'OPTION') return;
      e.classList.toggle('hidden', v !== '' && e.getAttribute('data-verdict') !== v);
    });
  }
  filter.addEventListener('change', apply);
  var body = document.querySelector('#results tbody');
  document.querySelectorAll('#results th').forEach(function (th, column) {
    var up = true;
    th.addEventListener('click', function () {
      var rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = a.cells[column].textContent, y = b.cells[column].textContent;
        var order = x.localeCompare(y, undefined, {numeric: true});
        return up ? order : -order;
      });
      up = !up;
      rows.forEach(function (r) { body.appendChild(r); });
    });
  });
  apply();
})();
)";

}  // namespace

std::string Page(const std::vector<PageRow>& rows, const std::string& summary) {
  Text head;
  head << "<!DOCTYPE html>\n<html lang=\"" << (LanguageInForce() == languageEnglish ? "en" : "ru")
       << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>checker-explain: " << textTitle
       << "</title>\n<style>" << style << "</style>\n</head>\n<body>\n<h1>" << textTitle
       << "</h1>\n<p id=\"summary\">";
  std::string out = head.Str();
  Escaped(out, summary);
  Text controls;
  controls << "</p>\n<p><label>" << textShow << "<select id=\"verdict-filter\"><option value=\"\">"
           << textAll << "</option>";
  // Each verdict once, named by the status the table shows for it, in the
  // page's language: "no output", not the word the filter matches.
  std::vector<const PageRow*> verdicts;
  // A linear search keeps the order of first appearance: ok, WA, ok, PE gives ok, WA, PE.
  for (const PageRow& row : rows) {
    bool known = false;
    for (const PageRow* v : verdicts) known = known || v->verdict == row.verdict;
    if (!known) verdicts.push_back(&row);
  }
  out += controls.Str();
  for (const PageRow* v : verdicts) {
    out += "<option value=\"" + v->verdict + "\">";
    Escaped(out, v->status);
    out += "</option>";
  }
  Text table;
  table << "</select></label> " << textSortHint << "</p>\n<table id=\"results\">\n<thead><tr><th>"
        << textTestColumn << "</th><th>" << textVerdictColumn << "</th><th>" << textCommentColumn
        << "</th></tr></thead>\n<tbody>\n";
  out += table.Str();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PageRow& row = rows[i];
    out += "<tr class=\"test\" data-verdict=\"" + row.verdict + "\"><td>";
    // The number is the row's place from 1, and the section below must use the same one: rows[2]
    // links to test-3 even if the rows before it have no section.
    if (!row.explanation.empty()) out += "<a href=\"#test-" + std::to_string(i + 1) + "\">";
    Escaped(out, row.name);
    if (!row.explanation.empty()) out += "</a>";
    out += "</td><td>";
    Escaped(out, row.status);
    out += "</td><td>";
    Escaped(out, row.comment);
    out += "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PageRow& row = rows[i];
    if (row.explanation.empty()) continue;
    out += "<section class=\"explanation\" id=\"test-" + std::to_string(i + 1) +
           "\" data-verdict=\"" + row.verdict + "\">\n<h2>";
    Escaped(out, row.name);
    out += "</h2>\n<pre>";
    Escaped(out, row.explanation);
    out += "</pre>\n";
    // Already an svg element, so it goes in unescaped.
    out += row.picture;
    out += "</section>\n";
  }
  out += "<script>";
  out += script;
  out += "</script>\n</body>\n</html>\n";
  return out;
}

}  // namespace explain
