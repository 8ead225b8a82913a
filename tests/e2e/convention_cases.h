// tests/e2e/convention_cases.h: the shared verdict cases as the programs for
// other testing systems must report them. One row per way of calling a
// program turns a case into its command line, its standard input and
// everything the run must show and leave; one routine runs and checks it, on
// any host.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"
#include "tests/e2e/verdict_cases.h"
#include "tests/support/convention_model.h"

using convention_model::Program;

// One run of a program on a case and all it must come to.
struct ConventionCall {
  std::vector<std::string> args;
  StandardInput input;
  // Laid in the directory beside the case's files before the run.
  std::vector<std::string> directories;
  std::map<std::string, std::string> before;
  int exitCode = -1;
  std::string stdOut;
  std::string stdErr;
  // The files the run writes; every other file must stay as it was.
  std::map<std::string, std::string> after;
};

struct ConventionRow {
  std::string name;
  Program program;
  std::function<ConventionCall(const VerdictCase&)> plan;
};

inline void PrintTo(const ConventionRow& row, std::ostream* out) { *out << row.name; }

const std::vector<ConventionRow>& ConventionRows();

// The comment as every convention writes it: its glyphs in UTF-8, whole.
std::string CommentText(const VerdictCase& c);

// Runs the program with the arguments in the directory.
using ProgramRun =
    std::function<RunResult(Program program, const std::vector<std::string>& args,
                            const std::string& directory, const StandardInput& input)>;

// Lays the case's and the row's files in a fresh directory, runs the call
// and checks the exit code, both streams and every file left in the
// directory.
void ExpectConventionCase(const ConventionRow& row, const VerdictCase& c, const ProgramRun& run);

// Every regular file under the directory, by its path from there, with its
// bytes.
std::map<std::string, std::string> FilesUnder(const std::string& directory);
