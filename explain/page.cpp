// explain/page.cpp
#include "explain/page.h"

#include "explain/svg.h"
#include "explain/text.h"

namespace explain {
namespace {

// Builds one self-contained HTML page from a list of rows: a sortable, filterable table followed
// by a foldable explanation for each row that has one. Page writes the markup once on the C++
// side, and the embedded script then works on it in the browser, so the two agree through element
// ids, class names and data attributes. KindOf turns a judge's verdict into a row kind, and
// KindWord turns the kind into the short word that the styles and the filter match on. Renaming an
// id, a class or a word means changing the markup, the style and the script together.
CHECKER_MESSAGE(textTitle, "Результаты проверки", "Judging results");
CHECKER_MESSAGE(textTestColumn, "Тест", "Test");
CHECKER_MESSAGE(textVerdictColumn, "Вердикт", "Verdict");
CHECKER_MESSAGE(textCommentColumn, "Комментарий", "Comment");
// Ends in a space because the select element follows it directly inside the label.
CHECKER_MESSAGE(textShow, "Показать: ", "Show: ");
CHECKER_MESSAGE(textAll, "все", "all");
// Both halves of the hint depend on the script: a heading's click handler sorts the rows, and a
// name's link changes the address fragment, upon which the script opens the matching details
// element.
CHECKER_MESSAGE(textSortHint,
                "Щелчок по заголовку столбца сортирует таблицу, по имени теста "
                "открывает его объяснение.",
                "Click a column's heading to sort the table, a test's name to open its "
                "explanation.");

// The colours hang on the word "ok" from KindWord and on the verdict being the second cell: that
// cell is green for "ok" and red for every other word, rows that are no test included. The class
// hidden is what the script's filter toggles on rows and explanations alike.
constexpr const char* style = R"(body{font-family:sans-serif;margin:1em 2em;color:#222}
table{border-collapse:collapse}th,td{border:1px solid #ccc;padding:2px 8px;text-align:left;vertical-align:top}
th{cursor:pointer;background:#eee}tr.test[data-verdict=ok] td:nth-child(2){color:#070}
tr.test:not([data-verdict=ok]) td:nth-child(2){color:#b00}
details.explanation{border-top:1px solid #999;margin-top:1em}summary{cursor:pointer;font-weight:bold;padding:4px 0}
pre{white-space:pre-wrap}svg{max-width:100%;height:auto}.hidden{display:none})";

// The filter, the sorting, and the pictures: each drawn from its data
// (explain/svg.h) the first time its explanation opens, as the element
// PictureElement writes.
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
  var t = document.getElementById('picture-texts').dataset;
  function code(s, i) { return parseInt(s.substr(i, 2), 36); }
  function picture(data) {
    var f = data.split(';'), at = [], column = [], component = [], i, k, v;
    var out = ['<svg xmlns="http://www.w3.org/2000/svg" class="test-picture" width="1000" height="' +
               f[0] + '" viewBox="0 0 1000 ' + f[0] + '" font-family="sans-serif" font-size="12">',
               '<rect width="100%" height="100%" fill="#fff"/>',
               '<text x="10" y="20">' + t.legend + '</text>'];
    var proof = {};
    for (i = 0; i < f[3].length; i += 4) proof[f[3].substr(i, 4)] = true;
    if (f[6]) {
      out.push('<text class="only-proof" x="10" y="40">' + t.onlyProof + f[3].length / 4 + t.of +
               f[6] + '.</text>');
    }
    (f[1] ? f[1].split('/') : []).forEach(function (cell, c) {
      var p = cell.split(','), x = +p[0], y = +p[1];
      out.push('<rect class="component" x="' + x + '" y="' + y + '" width="' + p[2] +
               '" height="' + p[3] + '" fill="none" stroke="#bbb" rx="6"/>');
      out.push('<text x="' + (x + 6) + '" y="' + (y + 16) + '" fill="#555">' + t.component + (c + 1) +
               (p[4].indexOf('s') >= 0 ? t.sides : '') + (p[4].indexOf('e') >= 0 ? t.either : '') +
               '</text>');
      for (k = 5; k < p.length; k++) {
        for (i = 0; i < p[k].length; i += 2) {
          v = code(p[k], i);
          at[v] = [x + 50 + 110 * (k - 5), y + 50 + 34 * (i / 2)];
          column[v] = k - 5;
          component[v] = c + 1;
        }
      }
    });
    for (i = 0; i < f[2].length; i += 4) {
      var a = code(f[2], i), b = code(f[2], i + 2), P = at[a], Q = at[b], d;
      if (a === b) {
        d = 'M' + (P[0] - 8) + ' ' + (P[1] - 9) + ' a9 9 0 1 1 16 0';
      } else if (P[0] === Q[0]) {
        var bend = Math.min(90, 18 + Math.trunc(Math.abs(Q[1] - P[1]) / 4));
        d = 'M' + P[0] + ' ' + P[1] + ' Q' + (P[0] - bend) + ' ' + Math.trunc((P[1] + Q[1]) / 2) +
            ' ' + Q[0] + ' ' + Q[1];
      } else {
        d = 'M' + P[0] + ' ' + P[1] + ' L' + Q[0] + ' ' + Q[1];
      }
      out.push((proof[f[2].substr(i, 4)]
                ? '<path class="edge proof" stroke="#d00" stroke-width="2.5"'
                : '<path class="edge" stroke="#888" stroke-width="1"') +
               ' fill="none" data-ends="' + a + ' ' + b + '" d="' + d + '"/>');
    }
    var listed = {}, toList = {};
    for (i = 0; i < f[4].length; i += 2) listed[code(f[4], i)] = true;
    for (i = 0; i < f[5].length; i += 2) toList[code(f[5], i)] = true;
    for (v = 1; v < at.length; v++) {
      var l = listed[v], r = toList[v];
      out.push('<g class="vertex' + (l ? ' listed' : '') + (r ? ' to-list' : '') + '" data-vertex="' +
               v + '" data-component="' + component[v] + '" data-column="' + column[v] +
               '"><circle cx="' + at[v][0] + '" cy="' + at[v][1] + '" r="12" fill="' +
               (l ? '#345' : '#fff') + '" stroke="' + (r ? '#0a0' : '#345') + '" stroke-width="' +
               (r ? 4 : 1) + '"/><text x="' + at[v][0] + '" y="' + (at[v][1] + 4) +
               '" text-anchor="middle" fill="' + (l ? '#fff' : '#000') + '">' + v + '</text></g>');
    }
    out.push('</svg>');
    return out.join('\n') + '\n';
  }
  document.querySelectorAll('details.explanation').forEach(function (e) {
    e.addEventListener('toggle', function () {
      var holder = e.querySelector('.picture');
      if (e.open && holder && !holder.firstChild) {
        holder.innerHTML = picture(holder.getAttribute('data-picture'));
      }
    });
  });
  // A test's name in the table opens its explanation.
  function openTarget() {
    var target = location.hash && document.getElementById(location.hash.slice(1));
    if (target && target.tagName === 'DETAILS') target.open = true;
  }
  window.addEventListener('hashchange', openTarget);
  openTarget();
  apply();
})();
)";

}  // namespace

// Covers only rows that were really judged; kinds such as noOutput or twoInputs have no verdict
// behind them and cannot come from here. A verdict other than the three named, a checker failure
// among them, falls to failure, so an unexpected value is never shown as accepted.
RowKind KindOf(Verdict verdict) {
  switch (verdict) {
    case verdictOk:
      return RowKind::accepted;
    case verdictWrongAnswer:
      return RowKind::wrongAnswer;
    case verdictPresentationError:
      return RowKind::presentationError;
    default:
      return RowKind::failure;
  }
}

// Written as a list of exceptions: an accepted test and the three kinds that are no test of their
// own give false. Everything else gives true, so noOutput and twoInputs count as not accepted just
// as wrongAnswer does, and a kind added later counts too unless it is listed here.
bool NotAccepted(RowKind kind) {
  return kind != RowKind::accepted && kind != RowKind::outputWithoutTest &&
         kind != RowKind::folderAgain && kind != RowKind::notATest;
}

// These words are keys, not text for the reader: they stay the same in both languages, and must
// differ from one another, or the filter would show two kinds together. They go into attributes
// unescaped, so they should stay plain letters.
const char* KindWord(RowKind kind) {
  switch (kind) {
    case RowKind::accepted:
      return "ok";
    case RowKind::wrongAnswer:
      return "WA";
    case RowKind::presentationError:
      return "PE";
    case RowKind::failure:
      return "FAIL";
    case RowKind::noOutput:
      return "none";
    case RowKind::twoOutputs:
      return "two";
    case RowKind::outputWithoutTest:
      return "orphan";
    case RowKind::folderAgain:
      return "again";
    case RowKind::unreadableInput:
      return "unreadable";
    case RowKind::noInput:
      return "noinput";
    case RowKind::twoInputs:
      return "twoinputs";
    case RowKind::notATest:
      return "notest";
  }
  // Reached only by a value outside the cases above. With no default in the switch, a compiler
  // that warns of unhandled enumerators can point at a newly added kind.
  return "";
}

// Goes over the rows twice after collecting the kinds, first for the table and then for the
// explanations, appending to one Text. The language in force at the call decides the lang
// attribute, so it has to be chosen beforehand.
std::string Page(const std::vector<PageRow>& rows, const std::string& summary) {
  Text out;
  out << "<!DOCTYPE html>\n<html lang=\"" << (LanguageInForce() == languageEnglish ? "en" : "ru")
      << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>checker-explain: " << textTitle
      << "</title>\n<style>" << style << "</style>\n</head>\n<body>\n<h1>" << textTitle
      << "</h1>\n<p id=\"summary\">";
  // Text that comes from the caller goes through Escaped, here and for the names, statuses,
  // comments and explanations below; the page's own constants are written as they are.
  out.Escaped(summary);
  out << "</p>\n<p><label>" << textShow << "<select id=\"verdict-filter\"><option value=\"\">"
      << textAll << "</option>";
  // Each kind once, named by the status the table shows for it, in the
  // page's language: "no output", not the word the filter matches.
  std::vector<const PageRow*> kinds;
  // Keeps the first row of each kind, in order of appearance: rows of kinds ok, WA, ok give two
  // options, ok then WA. The pointers lead into rows, which stays unchanged throughout the call.
  for (const PageRow& row : rows) {
    bool known = false;
    for (const PageRow* k : kinds) known = known || k->kind == row.kind;
    if (!known) kinds.push_back(&row);
  }
  for (const PageRow* k : kinds) {
    out << "<option value=\"" << KindWord(k->kind) << "\">";
    // The label is the status of the first row of that kind, so later rows of the kind share it
    // even if their own status reads differently.
    out.Escaped(k->status) << "</option>";
  }
  out << "</select></label> " << textSortHint << "</p>\n<table id=\"results\">\n<thead><tr><th>"
      << textTestColumn << "</th><th>" << textVerdictColumn << "</th><th>" << textCommentColumn
      << "</th></tr></thead>\n<tbody>\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PageRow& row = rows[i];
    out << "<tr class=\"test\" data-verdict=\"" << KindWord(row.kind) << "\"><td>";
    // The number is the row's position from 1, not its name, so any name makes a valid link.
    // Sorting in the browser moves the rows but leaves their links right.
    if (!row.explanation.empty()) out << "<a href=\"#test-" << i + 1 << "\">";
    out.Escaped(row.name);
    if (!row.explanation.empty()) out << "</a>";
    out << "</td><td>";
    out.Escaped(row.status) << "</td><td>";
    out.Escaped(row.comment) << "</td></tr>\n";
  }
  // Holds the picture's wording as data attributes, which the script reads through dataset as soon
  // as it starts.
  out << "</tbody>\n</table>\n<div id=\"picture-texts\" hidden " << PictureTexts() << "></div>\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PageRow& row = rows[i];
    // A skipped row still uses up its number: if the second of three rows has no explanation, the
    // ids are test-1 and test-3, matching the links in the table.
    if (row.explanation.empty()) continue;
    out << "<details class=\"explanation\" id=\"test-" << i + 1 << "\" data-verdict=\""
        << KindWord(row.kind) << "\">\n<summary>";
    out.Escaped(row.name) << "</summary>\n<pre>";
    // The picture's data is written unescaped, so it must hold no double quote. The div has to
    // stay empty, without even a space: the script draws only while it has no child, which also
    // keeps it from drawing twice.
    out.Escaped(row.explanation) << "</pre>\n<div class=\"picture\" data-picture=\"" << row.picture
                                 << "\"></div>\n</details>\n";
  }
  // Comes last because the script looks up the filter, the table and the picture texts at once,
  // and they must already be parsed. Its source is written raw, so it must not contain a closing
  // script tag.
  out << "<script>" << script << "</script>\n</body>\n</html>\n";
  return out.Str();
}

}  // namespace explain
