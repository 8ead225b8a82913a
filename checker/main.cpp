// checker/main.cpp: the checker program's entry.
#include "checker/answer.h"
#include "checklib/start_up.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  StartUp();
  RunChecker();
}
