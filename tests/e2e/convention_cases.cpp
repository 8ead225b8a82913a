// tests/e2e/convention_cases.cpp
#include "tests/e2e/convention_cases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tests/support/cp866_text.h"

const CheckerProgram& RecordOf(Program program) {
  static constexpr std::string_view conventions[] = {"testlib", "ejudge", "kattis", "cms"};
  const CheckerProgram* record = CheckerProgramOf(conventions[static_cast<int>(program)]);
  if (record == nullptr) {
    std::cerr << "no program is registered for " << conventions[static_cast<int>(program)] << "\n";
    std::abort();
  }
  return *record;
}

namespace {

const std::string earlier = "earlier\n";

struct TestlibFamily {
  Program program;
  int codes[4];  // accepted, wrong answer, presentation error, failure
};

int Index(int verdict) { return verdict == 5 ? 3 : verdict; }

std::string TestlibLine(const VerdictCase& c) {
  static const std::string words[] = {"ok", "wrong answer", "wrong output format", "FAIL"};
  const std::string comment = CommentText(c);
  return words[Index(c.verdict)] + (comment.empty() ? "" : " " + comment) + "\n";
}

std::string TestlibXml(const VerdictCase& c) {
  static const std::string outcomes[] = {"accepted", "wrong-answer", "presentation-error", "fail"};
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome=\"" +
         outcomes[Index(c.verdict)] + "\">" + XmlEscaped(CommentText(c)) + "</result>\n";
}

enum class ReportFile { none, plain, xml };

ConventionRow TestlibRow(const std::string& name, TestlibFamily family, ReportFile report) {
  return {name, family.program, [=](const VerdictCase& c) {
            ConventionCall call;
            call.args = {"in.txt", "out.txt", "ans.txt"};
            call.exitCode = family.codes[Index(c.verdict)];
            call.stdErr = TestlibLine(c);
            if (report != ReportFile::none) {
              call.args.push_back("report.txt");
              // Replaced for every verdict, failures included.
              call.before["report.txt"] = earlier;
              call.after["report.txt"] = report == ReportFile::xml ? TestlibXml(c) : CommentText(c);
            }
            if (report == ReportFile::xml) call.args.push_back("-appes");
            return call;
          }};
}

ConventionRow KattisRow(const std::string& name, StandardInput::Kind kind) {
  return {name, Program::kattis, [=](const VerdictCase& c) {
            ConventionCall call;
            // Judges pass arguments of their own; they change nothing.
            call.args = {"in.txt", "ans.txt", "feedback"};
            if (kind == StandardInput::Kind::pipe) call.args.push_back("case_sensitive");
            call.directories = {"feedback"};
            call.before["feedback/judgemessage.txt"] = earlier;
            // Standard input is never a missing file: where the case has no
            // output, it is closed, and its first read fails.
            const int verdict = c.output ? c.verdict : 5;
            const std::string message =
                (c.output ? StatusLine(c) : "ОШИБКА Ошибка чтения файла") + "\n";
            if (c.output) {
              call.input.kind = kind;
              call.input.path = "out.txt";
              call.input.bytes = *c.output;
            }
            call.exitCode = verdict == 0 ? 42 : verdict == 5 ? 1 : 43;
            call.after["feedback/judgemessage.txt"] = message;
            if (verdict == 5) call.stdErr = message;
            return call;
          }};
}

ConventionRow CmsRow() {
  return {"cms", Program::cms, [](const VerdictCase& c) {
            ConventionCall call;
            // The contestant's output comes last.
            call.args = {"in.txt", "ans.txt", "out.txt"};
            if (c.verdict == 5) {
              call.exitCode = 1;
              call.stdErr = StatusLine(c) + "\n";
            } else if (c.verdict == 0) {
              call.exitCode = 0;
              call.stdOut = "1.0\n";
              call.stdErr = "translate:success\n";
            } else {
              call.exitCode = 0;
              call.stdOut = "0.0\n";
              call.stdErr = "translate:wrong\n" + StatusLine(c) + "\n";
            }
            return call;
          }};
}

std::vector<ConventionRow> MakeRows() {
  const TestlibFamily testlib{Program::testlib, {0, 1, 2, 3}};
  const TestlibFamily ejudge{Program::ejudge, {0, 5, 4, 6}};
  return {
      TestlibRow("testlib", testlib, ReportFile::none),
      TestlibRow("testlib_report", testlib, ReportFile::plain),
      TestlibRow("testlib_xml", testlib, ReportFile::xml),
      TestlibRow("ejudge", ejudge, ReportFile::none),
      TestlibRow("ejudge_report", ejudge, ReportFile::plain),
      TestlibRow("ejudge_xml", ejudge, ReportFile::xml),
      KattisRow("kattis_file", StandardInput::Kind::file),
      KattisRow("kattis_pipe", StandardInput::Kind::pipe),
      CmsRow(),
  };
}

}  // namespace

const std::vector<ConventionRow>& ConventionRows() {
  static const std::vector<ConventionRow> rows = MakeRows();
  return rows;
}

std::string CommentText(const VerdictCase& c) {
  return Glyphs(Cp866Bytes(c.comment).substr(0, 255));
}

std::string StatusLine(const VerdictCase& c) {
  const std::string comment = CommentText(c);
  return c.status + (comment.empty() ? "" : " " + comment);
}

std::map<std::string, std::string> FilesUnder(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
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
  for (const std::string& directory : call.directories) {
    std::filesystem::create_directory(files.dir.File(directory));
  }
  for (const auto& [name, bytes] : call.before) files.dir.Write(name, bytes);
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
