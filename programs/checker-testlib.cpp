// programs/checker-testlib.cpp: the checker for testlib-style systems.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION testlib WINDOWS SINGLE_SOURCE BENCH)
#include "checker/answer.h"
#include "conventions/testlib.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer);
  RunChecker();
}
