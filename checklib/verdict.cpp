// checklib/verdict.cpp: the texts a verdict is shown or written with.
#include "checklib/verdict.h"

#include "checklib/message.h"
#include "numfmt/int_to_text.h"

namespace {

// "ok" and "PC" read the same in both languages.
constexpr ShortString textOk = Cp866("ok");
CHECKER_MESSAGE(textPresentation, "PE Неверный формат вывода", "PE Presentation error");
CHECKER_MESSAGE(textWrongAnswer, "WA Неверный ответ", "WA Wrong answer");
CHECKER_MESSAGE(textFailure, "ОШИБКА", "FAIL");
constexpr ShortString textPartialPrefix = Cp866("PC");
// The leading space belongs to the text: StatusText joins prefix, number and suffix with no
// separator of its own.
CHECKER_MESSAGE(textPartialSuffix, " Частично верный ответ", " Partially correct answer");
CHECKER_MESSAGE(textBadVerdict, "Неверный код результата проверки", "Invalid check result code");

}  // namespace

// Settled also passes verdict 3 in here on purpose, to get this failure and its text for the
// partial verdicts.
Judgement WithValidVerdict(const Judgement& judgement) {
  if (judgement.verdict != verdictInvalid3 && judgement.verdict != verdictInvalid4)
    return judgement;
  return Judgement{verdictFail, textBadVerdict, false};
}

ShortString StatusText(Verdict verdict) {
  switch (verdict) {
    case verdictOk:
      return textOk;
    case verdictWrongAnswer:
      return textWrongAnswer;
    case verdictPresentationError:
      return textPresentation;
    // Without these two labels, 3 would reach the default branch and count as partial with k = -3.
    case verdictInvalid3:
    case verdictInvalid4:
    case verdictFail:
      return textFailure;
    default: {
      // The subtraction is done in int, so verdict -128 gives -134 without wrapping. Verdict 56
      // gives k = 50, shown as "PC50" and the suffix.
      const int k = verdict - verdictPartial;
      ShortString number;
      if (k != 0) number = IntToText(k, 0);
      return textPartialPrefix + number + textPartialSuffix;
    }
  }
}
