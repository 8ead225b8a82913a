// programs/checker-ejudge.cpp: the checker for ejudge.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION ejudge WINDOWS SINGLE_SOURCE BENCH)
#include "checker/answer.h"
#include "conventions/testlib.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  TestlibStartUp(ejudgeReport, ejudgeXmlReport, AcceptedAnswer);
  RunChecker();
}
