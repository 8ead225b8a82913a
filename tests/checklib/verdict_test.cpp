// The verdicts' status texts, as the console and the result file show them.
#include "checklib/verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp866_text.h"

namespace {

TEST(StatusText, OfEveryKindOfVerdict) {
  struct Case {
    // An int, so that the table can hold -1 beside the others; cast only at the call.
    int verdict;
    std::string text;
  };
  // Codes 3, 4 and 5 share one text. For a partly correct answer the number after PC is the code
  // less 6: 7 gives PC1, -1 gives PC-7, and 6 itself shows none.
  const Case cases[] = {{0, "ok"},
                        {1, "WA Неверный ответ"},
                        {2, "PE Неверный формат вывода"},
                        {3, "ОШИБКА"},
                        {4, "ОШИБКА"},
                        {5, "ОШИБКА"},
                        {6, "PC Частично верный ответ"},
                        {7, "PC1 Частично верный ответ"},
                        {-1, "PC-7 Частично верный ответ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    EXPECT_EQ(Glyphs(std::string(StatusText(static_cast<Verdict>(c.verdict)).View())), c.text);
  }
}

}  // namespace
