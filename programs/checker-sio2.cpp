// programs/checker-sio2.cpp: the checker as a SIO2 (OIOIOI) checker.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION sio2 SINGLE_SOURCE BENCH)

// The language of the messages: false Russian, true English. SIO2 passes
// the checker no arguments of its own, so a jury that wants English sets
// this line to true in the single-file source before putting it into the
// package.
constexpr bool englishMessages = false;

#include "checker/answer.h"
#include "checklib/message.h"
#include "conventions/sio2.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  // Before anything can form a text, a wrong command line included.
  if (englishMessages) UseLanguage(languageEnglish);
  Sio2StartUp();
  RunChecker();
}
