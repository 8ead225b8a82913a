// programs/checker-kattis.cpp: the checker as an output validator of the
// Kattis problem format.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION kattis SINGLE_SOURCE BENCH)

// The language of the messages when the command line does not ask for
// English with the flag "english": false Russian, true English. HydroOJ
// passes no flags, so a jury that wants English there sets this line to
// true in the single-file source before uploading it.
constexpr bool englishMessages = false;

#include "checker/answer.h"
#include "checklib/message.h"
#include "conventions/kattis.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  // Before anything can form a text, a wrong command line included.
  if (englishMessages) UseLanguage(languageEnglish);
  KattisStartUp();
  RunChecker();
}
