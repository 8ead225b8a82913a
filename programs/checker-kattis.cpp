// programs/checker-kattis.cpp: the checker as an output validator of the
// Kattis problem format.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION kattis SINGLE_SOURCE BENCH)
#include "checker/answer.h"
#include "conventions/kattis.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  KattisStartUp();
  RunChecker();
}
