// checker/main_ejudge.cpp: the checker for ejudge.
#include "checker/answer.h"
#include "conventions/testlib.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  TestlibStartUp(ejudgeReport, ejudgeXmlReport);
  RunChecker();
}
