// explain/page.h: the results of a folder as one self-contained HTML page:
// no script, style or picture from anywhere else. It holds the table of
// tests, sortable by any column and filterable by verdict, and for every
// test that is not accepted its explanation, which opens from its row, and
// its picture, kept as compact data and drawn when the explanation opens:
// so a page of thousands of tests stays small and opens at once.
//
// Each row is a <tr class="test"> and each explanation a <details
// class="explanation">, both with data-verdict, the word of the row's kind.
// The filter is the <select id="verdict-filter">; a drawn picture is the
// <svg> of the explanation's <div class="picture">.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checklib/verdict.h"

namespace explain {

// What a row of the folder's table stands for.
enum class RowKind : std::uint8_t {
  accepted,
  wrongAnswer,
  presentationError,
  failure,
  noOutput,           // a test without an output
  twoOutputs,         // a test with two
  outputWithoutTest,  // an output no test claims
  folderAgain,        // a folder met again through a link, searched once
  unreadableInput,    // a test whose input is no file that can be read
  noInput,            // an answer without a test input
  twoInputs,          // two files that name one test
  notATest,           // a file whose name looks like a slip for a test's
};

// The kind of a judged test.
RowKind KindOf(Verdict verdict);

// Whether the row is a test the judge did not accept, or one that could
// not be judged.
bool NotAccepted(RowKind kind);

// The row's data-verdict: ok, WA, PE, FAIL, none, two, orphan, again,
// unreadable, noinput, twoinputs, notest.
const char* KindWord(RowKind kind);

struct PageRow {
  std::string name;  // UTF-8
  RowKind kind = RowKind::accepted;
  std::string status;   // UTF-8
  std::string comment;  // UTF-8
  // Empty for an accepted test and for the rows that are no test.
  std::string explanation;
  std::string picture;  // the picture's data (explain/svg.h)
};

std::string Page(const std::vector<PageRow>& rows, const std::string& summary);

}  // namespace explain
