// explain/page.h: the results of a folder as one self-contained HTML page:
// no script, style or picture from anywhere else. It holds the table of
// tests, sortable by any column and filterable by verdict, and for every
// test that is not accepted its explanation and its picture.
//
// Each row is a <tr class="test"> and each explanation a <section
// class="explanation">, both with data-verdict: ok, WA, PE, FAIL, none (no
// output), two (two outputs), orphan (an output without a test). The filter
// is the <select id="verdict-filter">.
#pragma once

#include <string>
#include <vector>

namespace explain {

struct PageRow {
  std::string name;     // UTF-8
  std::string verdict;  // the data-verdict word
  std::string status;   // UTF-8
  std::string comment;  // UTF-8
  // Empty for an accepted test.
  std::string explanation;
  std::string picture;  // an <svg> element
};

std::string Page(const std::vector<PageRow>& rows, const std::string& summary);

}  // namespace explain
