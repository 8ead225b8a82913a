// tests/support/misuse.h: how the test doubles report that they were used
// wrongly (a file handle that is not open, a tone other than the failure
// beep, a run that does not end, a test text with no code page 866 form):
// through one hook, so that they need no test framework and the fuzz targets
// link them as they are.
#pragma once

#include <string>

using MisuseHook = void (*)(const std::string& what);

// Installs the hook for the rest of the process. The unit and end-to-end
// tests install one that fails the running test (misuse_gtest.cpp); the fuzz
// targets one that aborts, which the fuzzer records as a finding.
void SetMisuseHook(MisuseHook hook);

// Hands the report to the hook and returns; without a hook, prints it to
// standard error and aborts.
void ReportMisuse(const std::string& what);
