// programs/checker-cms.cpp: the checker as a CMS checker manager.
//
// Registered (programs/CMakeLists.txt):
//   checker_program(LIBRARIES graph_checker conventions checklib host
//                   CONVENTION cms SINGLE_SOURCE BENCH)
#include "checker/answer.h"
#include "conventions/cms.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  CmsStartUp();
  RunChecker();
}
