// checklib/verdict.h: the verdict codes, the judgement that Finish
// (checklib/run.h) hands to a report, and what every report makes of a
// verdict: its status text and the rule for the invalid codes.
#pragma once

#include <cstdint>

#include "checklib/short_string.h"

using Verdict = std::int8_t;

constexpr Verdict verdictOk = 0;
constexpr Verdict verdictWrongAnswer = 1;
constexpr Verdict verdictPresentationError = 2;
// 3 and 4 stand for no outcome: a caller that gives one has gone wrong, and
// every report turns it into a checker failure (WithValidVerdict).
constexpr Verdict verdictInvalid3 = 3;
constexpr Verdict verdictInvalid4 = 4;
constexpr Verdict verdictFail = 5;
constexpr Verdict verdictPartial = 6;

// What a run has decided, as Finish hands it to the report in force.
struct Judgement {
  // As the caller gave it, any value including the invalid 3 and 4; 2 when
  // Finish found extra output after an accepted answer.
  Verdict verdict = verdictOk;
  ShortString comment;
  // Verdict 0 became 2 because the contestant's output went on after the
  // answer; the comment is then "Лишняя информация в выходном файле".
  bool extraOutput = false;
};

// Verdicts 3 and 4 are invalid: they become a checker failure with
// "Неверный код результата проверки", the caller's comment dropped. Every
// other judgement is returned as it is.
Judgement WithValidVerdict(const Judgement& judgement);

// The status text of a verdict: "ok", "WA Неверный ответ",
// "PE Неверный формат вывода" (also after extra output), "ОШИБКА" for 3, 4
// and 5, and for every other value "PC" + k + " Частично верный ответ" with
// k = verdict - 6, left out when 0.
ShortString StatusText(Verdict verdict);
