// Every program that writes a file, whole runs on the fake host: a file
// named for reading is never written whether it was opened or not, the
// identity check fails closed at each of its queries, a failure keeps its own
// text, a new file that could not be written is removed again, and runs that
// write one file at once leave one whole text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "checker/answer.h"
#include "checklib/start_up.h"
#include "conventions/kattis.h"
#include "conventions/pc2.h"
#include "conventions/testlib.h"
#include "tests/support/convention_model.h"
#include "tests/support/fake_host.h"

namespace {

using convention_model::Program;
using convention_model::ReportForm;

const std::string noResultFile = "Невозможно создать файл с результатом проверки ";
const std::string acceptedInput = "3\n1 2\n2 3\n";
const std::string acceptedOutput = "NO\n2\n1 3\n";

// One of the programs that write a file, and how its command line names it.
struct Writer {
  std::string label;
  std::optional<Program> program;  // none: the checker itself
  ReportForm form = ReportForm::none;
  void (*startUp)() = nullptr;

  bool Kattis() const { return program == Program::kattis; }
  // The files read are in, out (Kattis: standard input) and ans.
  std::string CommandLine() const {
    if (Kattis()) return "in ans fb";
    return form == ReportForm::xml ? "in out ans res -appes" : "in out ans res";
  }
  std::string Written() const { return Kattis() ? "fb/judgemessage.txt" : "res"; }
  std::string OutputFile() const { return Kattis() ? FakeHost::standardInput : "out"; }
  ReportForm Form() const { return Kattis() ? ReportForm::none : form; }
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"checker", std::nullopt, ReportForm::none, StartUp},
      {"testlib", Program::testlib, ReportForm::plain,
       [] { TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer); }},
      {"testlib -appes", Program::testlib, ReportForm::xml,
       [] { TestlibStartUp(testlibReport, testlibXmlReport, AcceptedAnswer); }},
      {"ejudge", Program::ejudge, ReportForm::plain,
       [] { TestlibStartUp(ejudgeReport, ejudgeXmlReport, AcceptedAnswer); }},
      {"ejudge -appes", Program::ejudge, ReportForm::xml,
       [] { TestlibStartUp(ejudgeReport, ejudgeXmlReport, AcceptedAnswer); }},
      {"kattis", Program::kattis, ReportForm::none, KattisStartUp},
      {"pc2", Program::pc2, ReportForm::none, Pc2StartUp},
  };
  return writers;
}

// A fresh run of the writer with an accepted test.
void Lay(const Writer& writer, const std::string& output = acceptedOutput) {
  ResetRun();
  Host().AddFile("in", acceptedInput);
  Host().AddFile(writer.OutputFile(), output);
  Host().AddFile("ans", "");
  Host().commandLine = writer.CommandLine();
}

// What a run left for everyone to see.
struct Left {
  int exitCode = -1;
  std::string shown;  // the console (the checker) or standard error
  std::optional<std::string> written;
};

Left RunWriter(const Writer& writer) {
  Left left;
  left.exitCode = RunToEnd([&writer] {
    writer.startUp();
    RunChecker();
  });
  left.shown = writer.program ? Host().standardError : Glyphs(Host().consoleBytes);
  // Written where the links lead.
  std::string name = writer.Written();
  while (Host().links.count(name) != 0) name = Host().links[name];
  const auto found = Host().created.find(name);
  if (found != Host().created.end()) left.written = found->second;
  return left;
}

std::string CheckerFile(int verdict, const std::string& status, const std::string& comment) {
  return ".Result Number = " + std::to_string(verdict) +
         "\r\n.Result Description = " + Cp866Bytes(status) +
         "\r\n.Check Comments = " + Cp866Bytes(comment) + "\r\n";
}

// What the writer must leave for its own verdict and comment: written, or,
// when its file is not written (refused, or failing) with the refusal's
// text, the failure naming it, after the run's own failure where the
// convention writes its file on failures too.
Left Expected(const Writer& writer, int verdict, const std::string& comment, bool unwritten,
              const std::string& earlier = "") {
  Left left;
  const std::string refusal = noResultFile + writer.Written();
  if (!writer.program) {
    if (unwritten || verdict == 5) {
      left.exitCode = 5;
      left.shown = "ОШИБКА " + (verdict == 5 ? comment : refusal) + " \r\n";
    } else {
      left.exitCode = 0;
      left.written = CheckerFile(verdict, convention_model::StatusText(verdict), comment);
    }
  } else {
    const convention_model::Outcome outcome =
        unwritten ? convention_model::UnwrittenFile(*writer.program, verdict, comment, refusal)
                  : convention_model::ExpectedOutcome(
                        *writer.program, writer.Form(), verdict, comment, writer.Written(),
                        convention_model::AcceptedAnswer(acceptedOutput));
    left.exitCode = outcome.exitCode;
    left.shown = outcome.standardError;
    // The other programs write UTF-8, as the model gives it.
    left.written = outcome.file;
  }
  if (unwritten && !earlier.empty()) left.written = earlier;
  return left;
}

void ExpectLeft(const Left& expected, const Left& left) {
  EXPECT_EQ(left.exitCode, expected.exitCode);
  EXPECT_EQ(left.shown, expected.shown);
  EXPECT_EQ(left.written, expected.written);
}

TEST(WrittenFile, ANamedFileIsProtectedWhetherItWasOpenedOrNot) {
  struct Scene {
    std::string label;
    std::function<void(const Writer&)> lay;
    int verdict;          // the run's own
    std::string comment;  // UTF-8
    bool refused;
  };
  const Scene scenes[] = {
      // The output is missing: the run ends before the answer is opened.
      {"a missing output, the written file the answer",
       [](const Writer& w) {
         Host().files.erase(w.OutputFile());
         Host().links[w.Written()] = "ans";
       },
       2, "Отсутствует файл out", true},
      {"a folder as output, the written file a link to the answer",
       [](const Writer& w) {
         Host().files[w.OutputFile()].directory = true;
         Host().links[w.Written()] = "ans";
       },
       2, "Отсутствует файл out", true},
      // A read failure of the input ends the run before the output opens.
      {"an input that fails to read, the written file the output",
       [](const Writer& w) {
         Host().files["in"].failReadAt = 0;
         Host().links[w.Written()] = w.OutputFile();
       },
       5, "Ошибка чтения файла (in)", true},
      {"an input that fails to read, the written file the answer",
       [](const Writer& w) {
         Host().files["in"].failReadAt = 0;
         Host().links[w.Written()] = "ans";
       },
       5, "Ошибка чтения файла (in)", true},
      // A name that reaches no file cannot be the one written.
      {"a missing answer as the written file",
       [](const Writer& w) {
         Host().files.erase("ans");
         Host().links[w.Written()] = "ans";
       },
       0, "", false},
      // A FIFO or a device read and written destroys nothing.
      {"a device read as the answer and written",
       [](const Writer& w) {
         Host().files["ans"].notComparable = true;
         Host().links[w.Written()] = "ans";
       },
       0, "", false},
  };
  for (const Writer& writer : Writers()) {
    for (const Scene& scene : scenes) {
      // Kattis reads its output from standard input, which is always there.
      if (writer.Kattis() && scene.comment.starts_with("Отсутствует")) continue;
      SCOPED_TRACE(writer.label + ": " + scene.label);
      Lay(writer);
      scene.lay(writer);
      const Left left = RunWriter(writer);
      ExpectLeft(Expected(writer, scene.verdict, scene.comment, scene.refused), left);
      if (scene.refused) {
        EXPECT_TRUE(Host().created.empty());
        EXPECT_TRUE(Host().writeSteps.empty());
      }
    }
  }
}

TEST(WrittenFile, EachIdentityQueryThatCannotBeAnsweredWritesNothing) {
  // An earlier file in place: every query is made, those of Finish and the
  // one after the lock. A query that fails writes nothing.
  for (const Writer& writer : Writers()) {
    const std::string earlier = "an earlier verdict\r\n";
    Lay(writer);
    Host().created[writer.Written()] = earlier;
    RunWriter(writer);
    const int queries = Host().identityQueries;
    ASSERT_GE(queries, 4) << writer.label;
    for (int failing = 1; failing <= queries; ++failing) {
      SCOPED_TRACE(writer.label + ", query " + std::to_string(failing) + " of " +
                   std::to_string(queries));
      Lay(writer);
      Host().created[writer.Written()] = earlier;
      Host().failIdentityAt = failing;
      const Left left = RunWriter(writer);
      ExpectLeft(Expected(writer, 0, "", true, earlier), left);
      EXPECT_EQ(Host().created.size(), 1u);
    }
  }
  // A new file: the query of its name says it is not there, and the others
  // come after it is created; a failing one leaves no file.
  for (const Writer& writer : Writers()) {
    Lay(writer);
    RunWriter(writer);
    const int queries = Host().identityQueries;
    for (int failing = 1; failing <= queries; ++failing) {
      SCOPED_TRACE(writer.label + ", a new file, query " + std::to_string(failing));
      Lay(writer);
      Host().failIdentityAt = failing;
      const Left left = RunWriter(writer);
      ExpectLeft(Expected(writer, 0, "", true), left);
      EXPECT_TRUE(Host().created.empty());
    }
  }
}

TEST(WrittenFile, ThatCannotBeWrittenWholeIsRemovedWhenNewAndKeptWhenItWasThere) {
  constexpr std::size_t whole = FakeFile::npos;
  struct Fault {
    std::string label;
    ResultFaults faults;
    // How many bytes of the new text an existing file is left with, over
    // its old text: 0 when the failure was found before the first byte.
    std::size_t stored;
  };
  std::vector<Fault> faults(11);
  faults[0] = {"no byte written", {}, 0};
  faults[0].faults.failWrite = true;
  faults[1] = {"the disk fills", {}, 5};
  faults[1].faults.writeLimit = 5;
  faults[2] = {"the cut fails", {}, whole};
  faults[2].faults.failCut = true;
  faults[3] = {"no lock, the disk fills", {}, 5};
  faults[3].faults.noLock = true;
  faults[3].faults.writeLimit = 5;
  faults[4] = {"the close fails after the whole text", {}, whole};
  faults[4].faults.failClose = true;
  faults[5] = {"a file-size limit below the text's length", {}, 0};
  faults[5].faults.sizeLimit = 5;
  faults[6] = {"the file cannot be made ready", {}, 0};
  faults[6].faults.failPlan = true;
  faults[7] = {"no second handle of a new file", {}, whole};
  faults[7].faults.failKeep = true;
  faults[8] = {"no lock, the close fails", {}, whole};
  faults[8].faults.noLock = true;
  faults[8].faults.failClose = true;
  faults[9] = {"nothing to cut, the close fails", {}, whole};
  faults[9].faults.cannotCut = true;
  faults[9].faults.failClose = true;
  faults[10] = {"a file-size limit, nothing to cut", {}, 0};
  faults[10].faults.cannotCut = true;
  faults[10].faults.sizeLimit = 5;
  // A wrong answer, whose text is longer than the limit.
  const std::string wrong = "YES\n";
  const std::string comment = "\"YES\" вместо \"NO\"";
  const std::string earlier = "an earlier verdict, of some length\r\n";
  for (const Writer& writer : Writers()) {
    Lay(writer, wrong);
    RunWriter(writer);
    const std::string own = Host().created[writer.Written()];
    for (const Fault& fault : faults) {
      SCOPED_TRACE(writer.label + ", " + fault.label);
      Lay(writer, wrong);
      Host().resultFaults[writer.Written()] = fault.faults;
      ExpectLeft(Expected(writer, 1, comment, true), RunWriter(writer));
      EXPECT_TRUE(Host().created.empty());
      ASSERT_FALSE(Host().writeSteps.empty());
      EXPECT_EQ(Host().writeSteps.front(), "create " + writer.Written());
      // An existing file keeps what it holds: the old text whole when not a
      // byte could be written, else the new text as far as it got, over it.
      // Its second handle is never asked for.
      Lay(writer, wrong);
      Host().created[writer.Written()] = earlier;
      Host().resultFaults[writer.Written()] = fault.faults;
      const Left seen = RunWriter(writer);
      const bool fails = !fault.faults.failKeep;
      const Left expected = Expected(writer, 1, comment, fails);
      EXPECT_EQ(seen.exitCode, expected.exitCode);
      EXPECT_EQ(seen.shown, expected.shown);
      const std::size_t stored = fails ? std::min(fault.stored, own.size()) : own.size();
      std::string left = earlier;
      left.replace(0, std::min(stored, left.size()), own.substr(0, stored));
      if (stored == own.size() && !fault.faults.failCut && !fault.faults.cannotCut) left = own;
      EXPECT_EQ(Host().created[writer.Written()], left);
    }
  }
}

TEST(WrittenFile, ThatCannotBeLockedIsNeitherWrittenNorRemoved) {
  // Another run may hold the lock and be writing the file, a new one too.
  for (const Writer& writer : Writers()) {
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(writer.label + (existing ? ", an existing file" : ", a new file"));
      Lay(writer);
      if (existing) Host().created[writer.Written()] = "earlier";
      Host().resultFaults[writer.Written()].failLock = true;
      Left expected = Expected(writer, 0, "", true);
      expected.written = existing ? "earlier" : "";
      ExpectLeft(expected, RunWriter(writer));
      EXPECT_EQ(Host().created.size(), 1u);
    }
  }
}

TEST(WrittenFile, ADiskIsNeverWritten) {
  // Neither the disk nor the file it holds, here the answer of the run.
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.label);
    Lay(writer);
    Host().AddFile("disk", "the answer's bytes");
    Host().files["disk"].disk = true;
    Host().links[writer.Written()] = "disk";
    ExpectLeft(Expected(writer, 0, "", true), RunWriter(writer));
    EXPECT_EQ(Host().files["disk"].bytes, "the answer's bytes");
    EXPECT_TRUE(Host().writeSteps.empty());
  }
}

TEST(WrittenFile, IsLockedFromBeforeTheWriteUntilAfterTheCut) {
  // Everything that can fail before the first byte is asked before it; a
  // new file is kept open by a second handle until after its close.
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.label);
    const std::string name = writer.Written();
    Lay(writer);
    Host().created[name] = "an earlier, longer verdict that is cut\r\n";
    RunWriter(writer);
    EXPECT_EQ(Host().writeSteps,
              (std::vector<std::string>{"open " + name, "lock " + name, "plan " + name,
                                        "write " + name, "cut " + name, "close " + name}));
    Lay(writer);
    RunWriter(writer);
    EXPECT_EQ(Host().writeSteps,
              (std::vector<std::string>{"create " + name, "lock " + name, "plan " + name,
                                        "keep " + name, "write " + name, "cut " + name,
                                        "close " + name, "close " + name}));
    EXPECT_EQ(Host().locks[name], 0);
  }
}

// Another run that writes the file whole, as WriteWholeFile does, put after
// a step of this run's. While this run holds the lock it waits, and does its
// work after this run's close.
struct OtherRun {
  std::string name;
  std::string text;
  std::size_t after = 0;
  bool waiting = false;

  void Install() {
    Host().afterStep = [this](std::size_t step) {
      if (step == after && Host().locks[name] != 0) waiting = true;
      const bool now = step == after ? !waiting
                                     : waiting && Host().writeSteps[step] == "close " + name &&
                                           Host().locks[name] == 0;
      if (!now) return;
      waiting = false;
      EXPECT_TRUE(WriteWholeFile(ShortString(name), text));
    };
  }
};

TEST(WrittenFile, RunsSharingItLeaveOneWholeTextWhereverTheyMeet) {
  // A long text and a short one: the short run's cut falling between the
  // long run's write and cut would leave the short text and NUL bytes.
  for (const Writer& writer : Writers()) {
    const std::string name = writer.Written();
    Lay(writer);
    Host().created[name] = "earlier";
    RunWriter(writer);
    const std::string own = Host().created[name];
    const std::size_t steps = Host().writeSteps.size();
    for (const std::string& other : {std::string("x"), std::string(300, 'y')}) {
      for (std::size_t after = 0; after < steps; ++after) {
        SCOPED_TRACE(writer.label + ", the other run's " + std::to_string(other.size()) +
                     " bytes after step " + std::to_string(after));
        Lay(writer);
        Host().created[name] = "earlier";
        OtherRun run{name, other, after};
        run.Install();
        RunWriter(writer);
        const std::string& left = Host().created[name];
        EXPECT_TRUE(left == own || left == other) << left.size() << " bytes";
        // Met once this run had the lock, the other waited for it and came
        // last; before, this run came last.
        EXPECT_EQ(left, after == 0 ? own : other);
      }
    }
  }
}

TEST(WrittenFile, ANameRemovedByAnotherRunBeforeTheLockIsOpenedAgain) {
  // Another run created the file and, failing, removed it while this run
  // waited for the lock: this run's text must not go into the removed file.
  for (const Writer& writer : Writers()) {
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(writer.label + (existing ? ", an existing file" : ", a new file"));
      const std::string name = writer.Written();
      Lay(writer);
      RunWriter(writer);
      const std::string own = Host().created[name];
      Lay(writer);
      if (existing) Host().created[name] = "earlier";
      bool removed = false;
      Host().afterStep = [&](std::size_t step) {
        if (!removed && Host().writeSteps[step] == "lock " + name) {
          removed = true;
          Host().Remove(name);
        }
      };
      RunWriter(writer);
      EXPECT_TRUE(removed);
      EXPECT_EQ(Host().created[name], own);
      // Opened twice: the second open creates the file anew.
      EXPECT_EQ(std::count(Host().writeSteps.begin(), Host().writeSteps.end(), "lock " + name), 2);
      EXPECT_EQ(std::count(Host().writeSteps.begin(), Host().writeSteps.end(), "create " + name),
                existing ? 1 : 2);
    }
  }
}

}  // namespace
