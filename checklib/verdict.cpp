// checklib/verdict.cpp: the texts a verdict is shown or written with.
#include "checklib/verdict.h"

#include "checklib/message.h"

namespace {

// "ok" and "PC" read the same in both languages.
constexpr ShortString textOk = Cp866("ok");
CHECKER_MESSAGE(textPresentation, "PE Неверный формат вывода", "PE Presentation error");
CHECKER_MESSAGE(textWrongAnswer, "WA Неверный ответ", "WA Wrong answer");
CHECKER_MESSAGE(textFailure, "ОШИБКА", "FAIL");
constexpr ShortString textPartialPrefix = Cp866("PC");
CHECKER_MESSAGE(textPartialSuffix, " Частично верный ответ", " Partially correct answer");
CHECKER_MESSAGE(textBadVerdict, "Неверный код результата проверки", "Invalid check result code");

}  // namespace

Judgement WithValidVerdict(const Judgement& judgement) {
  if (judgement.verdict != 3 && judgement.verdict != 4) return judgement;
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
    // Needed for a caller that passes the raw verdict without WithValidVerdict: in the default
    // branch 3 would read "PC-3".
    case 3:
    case 4:
    case verdictFail:
      return textFailure;
    default: {
      // The subtraction is done in int, so no Verdict overflows it: 56 gives "PC50", 6 gives a
      // bare "PC", and a negative verdict lands here too, -1 giving "PC-7".
      const int k = verdict - verdictPartial;
      ShortString number;
      if (k != 0) number = DecimalText(k);
      return textPartialPrefix + number + textPartialSuffix;
    }
  }
}

ShortString DecimalText(int value) {
  char digits[12];
  std::size_t n = 0;
  // Negated as unsigned, because -value would overflow for the lowest int; with 32 bits that one
  // becomes 2147483648.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  // Runs once even for 0, which gives "0". Digits come lowest first: 120 is stored as 0, 2, 1 and
  // appended from the end.
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortString text;
  if (value < 0) text.Append('-');
  while (n > 0) text.Append(digits[--n]);
  return text;
}
