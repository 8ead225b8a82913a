// programs/checker.cpp: the checker program's entry.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker checklib host
//                   CONVENTION classic WINDOWS SINGLE_SOURCE)
#include "checker/answer.h"
#include "checklib/start_up.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  StartUp();
  RunChecker();
}
