// checker/main_testlib.cpp: the checker for testlib-style systems.
#include "checker/answer.h"
#include "conventions/testlib.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  TestlibStartUp(testlibReport, testlibXmlReport);
  RunChecker();
}
