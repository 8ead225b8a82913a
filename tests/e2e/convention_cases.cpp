// tests/e2e/convention_cases.cpp
#include "tests/e2e/convention_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/cp866_text.h"

namespace {

using convention_model::ExpectedOutcome;
using convention_model::Outcome;
using convention_model::ReportForm;

// Predicts everything a run must show and leave for a verdict case, then makes the run and
// compares. Each row holds a plan, a closure that asks ExpectedOutcome for the exit code, the
// streams and the file text and adds the argument order and the files of its convention.
// ExpectConventionCase carries a plan out: it lays the files, lists the directory, starts the
// program through the caller's function and compares the directory as a whole, so a file that was
// added, lost or changed fails the case.
const std::string earlier = "earlier\n";

// Serves testlib and ejudge alike, since only the program passed to ExpectedOutcome differs. The
// plan captures by value because it is kept in the row long after this call has returned.
ConventionRow TestlibRow(const std::string& name, Program program, ReportForm report) {
  return {name, program, [=](const VerdictCase& c) {
            const Outcome outcome =
                ExpectedOutcome(program, report, c.verdict, CommentText(c), "",
                                convention_model::AcceptedAnswer(c.output.value_or("")));
            ConventionCall call;
            call.args = {"in.txt", "out.txt", "ans.txt"};
            call.exitCode = outcome.exitCode;
            call.stdOut = outcome.standardOutput;
            call.stdErr = outcome.standardError;
            // The report's old text has to be gone afterwards: an outcome without file text
            // expects an empty report, not the earlier one. The name is added before the XML
            // switch because the switch counts only as the fifth argument.
            if (report != ReportForm::none) {
              call.args.push_back("report.txt");
              // Replaced for every verdict, failures included.
              call.before["report.txt"] = earlier;
              call.after["report.txt"] = outcome.file.value_or("");
            }
            if (report == ReportForm::xml) call.args.push_back("-appes");
            return call;
          }};
}

ConventionRow KattisRow(const std::string& name, StandardInput::Kind kind) {
  return {name, Program::kattis, [=](const VerdictCase& c) {
            ConventionCall call;
            // The feedback folder as the judges pass it, ending in a slash,
            // and without one; judges pass arguments of their own, which
            // change nothing.
            call.args = {"in.txt", "ans.txt", "feedback/"};
            if (kind == StandardInput::Kind::pipe)
              call.args = {"in.txt", "ans.txt", "feedback", "case_sensitive"};
            call.directories = {"feedback"};
            const std::string message = "feedback/" + convention_model::kattisMessageFile;
            call.before[message] = earlier;
            // Standard input is never a missing file: where the case has no
            // output, it is closed, and its first read fails.
            const Outcome outcome =
                c.output
                    ? ExpectedOutcome(Program::kattis, ReportForm::none, c.verdict, CommentText(c))
                    : ExpectedOutcome(Program::kattis, ReportForm::none, 5, "Ошибка чтения файла");
            // Without an output the input keeps its default kind, the closed one. The path stays
            // relative here, since the plan doesn't know the directory; ExpectConventionCase
            // completes it.
            if (c.output) {
              call.input.kind = kind;
              call.input.path = "out.txt";
              call.input.bytes = *c.output;
            }
            call.exitCode = outcome.exitCode;
            call.stdOut = outcome.standardOutput;
            call.stdErr = outcome.standardError;
            call.after[message] = outcome.file.value_or("");
            return call;
          }};
}

// A program that reports on its standard streams alone and writes no file.
ConventionRow StreamsRow(const std::string& name, Program program, std::vector<std::string> args) {
  // The plan names no files to write, so ExpectConventionCase demands that the directory stay
  // exactly as it was.
  return {name, program, [=](const VerdictCase& c) {
            const Outcome outcome =
                ExpectedOutcome(program, ReportForm::none, c.verdict, CommentText(c));
            ConventionCall call;
            call.args = args;
            call.exitCode = outcome.exitCode;
            call.stdOut = outcome.standardOutput;
            call.stdErr = outcome.standardError;
            return call;
          }};
}

ConventionRow Pc2Row(const std::string& name, bool replaced) {
  return {name, Program::pc2, [=](const VerdictCase& c) {
            // The result file named as PC^2 names it; one left by an earlier
            // run is replaced.
            const std::string result = "142XRSAM.1.txt";
            const Outcome outcome =
                ExpectedOutcome(Program::pc2, ReportForm::none, c.verdict, CommentText(c), result);
            ConventionCall call;
            call.args = {"in.txt", "out.txt", "ans.txt", result};
            // Both rows expect the same text afterwards, so a trace of the earlier file, or text
            // appended to it, fails the second row.
            if (replaced) call.before[result] = earlier;
            call.exitCode = outcome.exitCode;
            call.stdOut = outcome.standardOutput;
            call.stdErr = outcome.standardError;
            call.after[result] = outcome.file.value_or("");
            return call;
          }};
}

std::vector<ConventionRow> MakeRows() {
  return {
      TestlibRow("testlib", Program::testlib, ReportForm::none),
      TestlibRow("testlib_report", Program::testlib, ReportForm::plain),
      TestlibRow("testlib_xml", Program::testlib, ReportForm::xml),
      TestlibRow("ejudge", Program::ejudge, ReportForm::none),
      TestlibRow("ejudge_report", Program::ejudge, ReportForm::plain),
      TestlibRow("ejudge_xml", Program::ejudge, ReportForm::xml),
      KattisRow("kattis_file", StandardInput::Kind::file),
      KattisRow("kattis_pipe", StandardInput::Kind::pipe),
      // The contestant's output comes last.
      StreamsRow("cms", Program::cms, {"in.txt", "ans.txt", "out.txt"}),
      Pc2Row("pc2", false),
      Pc2Row("pc2_replaced", true),
      // In SIO2's order: input, output, answer ("./chk in out hint").
      StreamsRow("sio2", Program::sio2, {"in.txt", "out.txt", "ans.txt"}),
  };
}

}  // namespace

const std::vector<ConventionRow>& ConventionRows() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<ConventionRow> rows = MakeRows();
  return rows;
}

std::string CommentText(const VerdictCase& c) {
  // The cut is made in CP866, where a character is one byte, and so can't split a letter. 300
  // Cyrillic letters become 300 bytes, are cut to 255, and return as 510 bytes of UTF-8.
  return Glyphs(Cp866Bytes(c.comment).substr(0, 255));
}

std::map<std::string, std::string> FilesUnder(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    // Directories are passed over, so an empty one that a run creates or removes makes no
    // difference to the comparison.
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), directory).string()] = {
        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

void ExpectConventionCase(const ConventionRow& row, const VerdictCase& c, const ProgramRun& run) {
  const ConventionCall call = row.plan(c);
  const CaseFiles files(c);
  // The directories come before the files, some of which lie inside them. Only one level is
  // created at a time, so a parent must be listed before its child.
  for (const std::string& directory : call.directories) {
    std::filesystem::create_directory(files.dir.File(directory));
  }
  for (const auto& [name, bytes] : call.before) files.dir.Write(name, bytes);
  // Listed after the files are laid and before the run, then overwritten with what the run must
  // write. For Kattis the message enters as "earlier" and is replaced by the expected one; in.txt
  // and the others keep their bytes.
  std::map<std::string, std::string> expected = FilesUnder(files.dir.Path());
  for (const auto& [name, bytes] : call.after) expected[name] = bytes;

  StandardInput input = call.input;
  if (input.kind == StandardInput::Kind::file) input.path = files.dir.File(input.path);
  const RunResult result = run(row.program, call.args, files.dir.Path(), input);
  EXPECT_EQ(result.exitCode, call.exitCode);
  EXPECT_EQ(result.stdOut, call.stdOut);
  EXPECT_EQ(result.stdErr, call.stdErr);
  EXPECT_EQ(FilesUnder(files.dir.Path()), expected);
}
