// programs/checker-pc2.cpp: the checker as a validator in PC^2's own
// validator standard.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION pc2 WINDOWS SINGLE_SOURCE BENCH)
#include "checker/answer.h"
#include "conventions/pc2.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  Pc2StartUp();
  RunChecker();
}
