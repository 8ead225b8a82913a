// checklib/message.cpp: the language of the run.
#include "checklib/message.h"

namespace {

// Zero before main, with no work: the checker speaks Russian unless its
// start-up says otherwise.
static_assert(languageRussian == 0);
constinit Language languageInForce = languageRussian;

}  // namespace

CHECKER_MESSAGE(textOpenError, "Ошибка открытия файла ", "Error opening file ");
CHECKER_MESSAGE(textReadError, "Ошибка чтения файла", "Error reading file");
CHECKER_MESSAGE(textNoResultFile, "Невозможно создать файл с результатом проверки ",
                "Cannot create the check result file ");

void UseLanguage(Language language) { languageInForce = language; }

Language LanguageInForce() { return languageInForce; }

const ShortString& Message::Text() const {
  return languageInForce == languageEnglish ? english : russian;
}
