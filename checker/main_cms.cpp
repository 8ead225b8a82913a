// checker/main_cms.cpp: the checker as a CMS checker manager.
#include "checker/answer.h"
#include "conventions/cms.h"
#include "host/process.h"

int main(int argc, char** argv) {
  host::ProcessStart(argc, argv);
  CmsStartUp();
  RunChecker();
}
