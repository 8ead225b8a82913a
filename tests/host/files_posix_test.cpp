// The POSIX file services on real files, with the failures a hostile machine
// gives injected into their system calls (tests/host/system_stand_in.h): a
// file that is there is never taken for a missing one, an interrupted call
// is made again a bounded number of times, every failure that can be found
// before the first byte of a written file is, a new file is never left
// behind, and a disk is never written.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "checklib/report.h"
#include "host/files.h"
#include "tests/e2e/process_runner.h"
#include "tests/host/system_stand_in.h"

namespace {

class FilesPosix : public ::testing::Test {
 protected:
  void SetUp() override { ResetSystem(); }
  void TearDown() override { ResetSystem(); }

  // The file's bytes, or "(none)".
  std::string Left(const std::string& name) const {
    std::string bytes;
    return dir.Read(name, bytes) ? bytes : "(none)";
  }

  TempDir dir;
};

// Calls interrupted this many times in a row are made once more; one more
// interruption is a failure.
constexpr int interruptions = 100;
constexpr int leaseWaits = 500;

struct ReadingCase {
  std::string label;
  std::vector<Injection> injections;
  bool opens;  // else the system's fault, never a missing file
  int pauses = 0;
};

TEST_F(FilesPosix, AFileThatIsThereIsOpenedOrIsTheSystemsFault) {
  const ReadingCase cases[] = {
      {"a lease let go after three tries", {{"open", EWOULDBLOCK, 1, 3}}, true, 3},
      {"a lease never let go", {{"open", EWOULDBLOCK, 1, 0}}, false, leaseWaits},
      {"EAGAIN on the open", {{"open", EAGAIN, 1, 2}}, true, 2},
      {"the open interrupted", {{"open", EINTR, 1, interruptions}}, true},
      {"the open interrupted for ever", {{"open", EINTR, 1, 0}}, false},
      {"a file too large to open", {{"open", EOVERFLOW}}, false},
      {"an input/output error on the open", {{"open", EIO}}, false},
      {"fstat interrupted", {{"fstat", EINTR, 1, 5}}, true},
      {"fstat interrupted for ever", {{"fstat", EINTR, 1, 0}}, false},
      {"fstat overflowing", {{"fstat", EOVERFLOW}}, false},
      {"F_GETFL failing", {{"fcntl", EIO, 1}}, false},
      {"F_SETFL failing", {{"fcntl", ENOMEM, 2}}, false},
      {"F_SETFL interrupted", {{"fcntl", EINTR, 2, 3}}, true},
  };
  dir.Write("out.txt", "YES\n");
  const std::string name = dir.File("out.txt");
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(c.label);
    ResetSystem();
    System().injections = c.injections;
    const host::Opening opening = host::OpenForReading(name.c_str());
    EXPECT_EQ(opening.file != host::noFile, c.opens);
    EXPECT_EQ(opening.resourceFault, !c.opens);
    EXPECT_EQ(System().pauses, c.pauses);
    if (opening.file != host::noFile) {
      char bytes[8];
      EXPECT_EQ(host::ReadSome(opening.file, bytes, sizeof bytes), 4);
      host::CloseReading(opening.file);
    }
  }
}

TEST_F(FilesPosix, AFileThatIsNotThereIsMissing) {
  dir.Write("in.txt", "");
  const std::string names[] = {dir.File("none.txt"), dir.File("in.txt/below"), dir.Path()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ResetSystem();
    const host::Opening opening = host::OpenForReading(name.c_str());
    EXPECT_EQ(opening.file, host::noFile);
    EXPECT_FALSE(opening.resourceFault);
  }
  // What will not open now is there: no lease is waited for where no
  // regular file is, but it is no missing file either.
  ResetSystem();
  System().injections = {{"open", EWOULDBLOCK, 1, 0}};
  EXPECT_TRUE(host::OpenForReading(dir.Path().c_str()).resourceFault);
  EXPECT_EQ(System().pauses, 0);
}

TEST_F(FilesPosix, InterruptedQueriesAndReadsAreMadeAgainABoundedNumberOfTimes) {
  dir.Write("in.txt", "12 34");
  const std::string name = dir.File("in.txt");
  for (const char* call : {"fstat", "read", "stat"}) {
    for (const int times : {interruptions, 0}) {
      SCOPED_TRACE(std::string(call) + (times == 0 ? " interrupted for ever" : " interrupted"));
      ResetSystem();
      const host::Opening opening = host::OpenForReading(name.c_str());
      ASSERT_NE(opening.file, host::noFile);
      System().injections = {{call, EINTR, 1, times}};
      const bool gives = times != 0;
      if (std::string(call) == "fstat") {
        EXPECT_EQ(host::SizeOfOpenFile(opening.file), gives ? 5 : -1);
        EXPECT_EQ(host::IdentityOfOpenFile(opening.file, "").state,
                  gives ? host::identityKnown : host::identityUnknown);
      } else if (std::string(call) == "read") {
        char bytes[8];
        EXPECT_EQ(host::ReadSome(opening.file, bytes, sizeof bytes), gives ? 5 : -1);
      } else {
        EXPECT_EQ(host::IdentityOfName(name.c_str()).state,
                  gives ? host::identityKnown : host::identityUnknown);
      }
      host::CloseReading(opening.file);
    }
  }
}

// What WriteWholeFile leaves, with the text, for an injected fault.
struct WritingCase {
  std::string label;
  std::vector<Injection> injections;
  bool written;              // the call succeeds
  std::string existing;      // what an existing file is left with: "old", "new", "new+old"
  bool newFileLeft = false;  // a new file is left (empty) rather than removed
  std::uint64_t sizeLimit = UINT64_MAX;
};

TEST_F(FilesPosix, AWrittenFileIsWholeOrTheFailureIsFoundBeforeItsFirstByte) {
  const std::string text = "a new text, longer than the old one\r\n";
  const std::string old = "OLD RESULT\r\nOLD RESULT\r\nOLD RESULT\r\nOLD RESULT\r\nOLD RESULT\r\n";
  // The calls of a run that writes an existing file: stat (the disk check),
  // open, fstat, fcntl F_GETFL and F_SETFL, then fstat, flock, stat and
  // fstat (the lock and the name check), fstat and ftruncate (the plan),
  // write, ftruncate (the cut), close. A new file's third fcntl is the
  // second handle.
  const WritingCase cases[] = {
      {"nothing injected", {}, true, "new"},
      {"a file-size limit below the text", {}, false, "old", false, 20},
      {"a file-size limit the text meets", {}, true, "new", false, 37},
      {"F_GETFL failing", {{"fcntl", EIO, 1}}, false, "old"},
      {"F_SETFL interrupted for ever", {{"fcntl", EINTR, 2, 0}}, false, "old"},
      {"no second handle", {{"fcntl", EMFILE, 3}}, true, "new"},
      {"the close failing", {{"close", EIO, 1}}, false, "new"},
      {"the close interrupted", {{"close", EINTR, 1}}, false, "new"},
      {"the trial cut refused", {{"ftruncate", EPERM, 1}}, false, "old"},
      {"the cut failing after the text", {{"ftruncate", EIO, 2}}, false, "new+old"},
      {"the write interrupted", {{"write", EINTR, 1, interruptions}}, true, "new"},
      {"the write interrupted for ever", {{"write", EINTR, 1, 0}}, false, "old"},
      {"the lock interrupted", {{"flock", EINTR, 1, 5}}, true, "new"},
      {"the lock interrupted for ever", {{"flock", EINTR, 1, 0}}, false, "old", true},
      {"no locks on this file system", {{"flock", ENOLCK, 1, 0}}, true, "new"},
      {"a lease on the file let go", {{"open", EWOULDBLOCK, 2, 4}}, true, "new"},
      {"a lease never let go", {{"open", EWOULDBLOCK, 2, 0}}, false, "old"},
      {"fstat overflowing after the lock", {{"fstat", EOVERFLOW, 2, 0}}, false, "old", true},
      {"every call interrupted",
       {{"open", EINTR, 1, 0},
        {"fstat", EINTR, 1, 0},
        {"stat", EINTR, 1, 0},
        {"fcntl", EINTR, 1, 0},
        {"flock", EINTR, 1, 0},
        {"write", EINTR, 1, 0},
        {"ftruncate", EINTR, 1, 0},
        {"close", EINTR, 1, 0},
        {"unlink", EINTR, 1, 0}},
       false,
       "old"},
  };
  for (const WritingCase& c : cases) {
    for (const bool existing : {true, false}) {
      SCOPED_TRACE(c.label + (existing ? ", an existing file" : ", a new file"));
      dir.Write("res.txt", old);
      if (!existing) std::remove(dir.File("res.txt").c_str());
      ResetSystem();
      System().injections = c.injections;
      System().fileSizeLimit = c.sizeLimit;
      // The new file's calls differ: the creating open succeeds at once.
      const bool skipsForNew =
          !existing && (c.label.starts_with("a lease") || c.label == "no second handle");
      const bool written = WriteWholeFile(dir.File("res.txt").c_str(), text);
      if (existing) {
        EXPECT_EQ(written, c.written || c.label == "no second handle");
        const std::string expected = c.existing == "old"   ? old
                                     : c.existing == "new" ? text
                                                           : text + old.substr(text.size());
        EXPECT_EQ(Left("res.txt"), expected);
      } else if (skipsForNew) {
        // No existing file to lease; a new file without a second handle is
        // not written.
        EXPECT_EQ(written, c.label != "no second handle");
        EXPECT_EQ(Left("res.txt"), written ? text : "(none)");
      } else {
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(Left("res.txt"), c.written ? text : c.newFileLeft ? "" : "(none)");
      }
    }
  }
}

TEST_F(FilesPosix, ANewFileThatCannotBeMadeReadyIsRemovedWhileEmpty) {
  for (const Injection& injection :
       {Injection{"fcntl", EIO, 1}, Injection{"fcntl", EINTR, 2, 0}, Injection{"fstat", EIO, 1}}) {
    SCOPED_TRACE(injection.call + " from call " + std::to_string(injection.from));
    ResetSystem();
    System().injections = {injection};
    const host::WriteOpening opening = host::OpenForWriting(dir.File("new.txt").c_str());
    EXPECT_EQ(opening.file, host::noFile);
    EXPECT_EQ(Left("new.txt"), "(none)");
  }
}

// A disk written over loses what it holds, whichever name it is given: a
// disk is known by its device number, so that Finish refuses a result file
// that is another name of a disk the run reads. The stand-in shows both
// files as the disk of device number 0.
TEST_F(FilesPosix, TwoNamesOfOneDiskAreOneFile) {
  dir.Write("a.img", "");
  dir.Write("b.img", "");
  System().diskByName = true;
  const host::FileIdentity a = host::IdentityOfName(dir.File("a.img").c_str());
  const host::FileIdentity b = host::IdentityOfName(dir.File("b.img").c_str());
  EXPECT_EQ(a.state, host::identityKnown);
  EXPECT_TRUE(a.device);
  EXPECT_TRUE(host::MayBeSameFile(a, b));
  System().diskByName = false;
  EXPECT_FALSE(host::MayBeSameFile(a, host::IdentityOfName(dir.File("b.img").c_str())));
}

TEST_F(FilesPosix, ADiskIsNeverOpenedForWriting) {
  dir.Write("disk.img", "the answer");
  for (const bool byName : {true, false}) {
    SCOPED_TRACE(byName ? "known by its name" : "known by the opened file");
    ResetSystem();
    System().diskByName = byName;
    System().diskByHandle = !byName;
    EXPECT_FALSE(WriteWholeFile(dir.File("disk.img").c_str(), "a verdict"));
    // By the opened file: the exclusive creation fails, the plain open is
    // made.
    EXPECT_EQ(System().calls["open"], byName ? 0 : 2);
    EXPECT_EQ(System().calls["write"], 0);
    EXPECT_EQ(Left("disk.img"), "the answer");
  }
}

}  // namespace
