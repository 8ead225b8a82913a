// checker/main_kattis.cpp: the checker as an output validator of the
// Kattis problem format.
#include "checker/answer.h"
#include "conventions/kattis.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  KattisStartUp();
  RunChecker();
}
