// checker/main_pc2.cpp: the checker as a validator in PC^2's own validator
// standard.
#include "checker/answer.h"
#include "conventions/pc2.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  Pc2StartUp();
  RunChecker();
}
