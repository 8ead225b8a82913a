// tests/support/fake_host.h: a host that records what a run shows, sounds and
// writes, with files held in memory, and whose process end throws, so one
// test can watch many runs end. Misuse of it (a file handle that is not open,
// another tone than the failure beep, a run that does not end) goes to the
// hook of tests/support/misuse.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tests/support/cp866_text.h"
#include "tests/support/misuse.h"

struct FakeFile {
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::string bytes;
  std::size_t failReadAt = npos;  // a read that would deliver this offset fails
  std::size_t chunk = 0;          // reads deliver at most this many bytes; 0 = all asked
  bool directory = false;         // cannot be opened for reading
  bool failSizeQuery = false;     // asking the open file's size fails
  bool resourceFault = false;     // the open fails for want of the system's resources
  bool notComparable = false;     // a FIFO or a character device: no identity to compare
  bool disk = false;              // a block device: OpenForWriting refuses it
};

struct ResultFaults {
  bool failCreate = false;
  bool failWrite = false;  // the write stores nothing and fails
  // The write stores this many bytes in all, then fails: a disk that fills.
  std::size_t writeLimit = FakeFile::npos;
  bool failCut = false;    // cutting the file to its length fails
  bool cannotCut = false;  // a FIFO or a device: nothing to cut, and no failure
  bool failClose = false;  // the close of the handle written through fails
  bool noLock = false;     // a file system without locks: LockWritten takes none
  bool failLock = false;   // the system fails to lock the file
  // PlanWriting finds, before the first byte, that the text cannot go whole
  // (the file cannot be asked, the file system refuses cuts): not ready.
  bool failPlan = false;
  // The file-size limit: a longer text is found not ready by PlanWriting.
  std::size_t sizeLimit = FakeFile::npos;
  bool failKeep = false;  // KeepOpen gives no second handle
};

// One thing a run did to the console, in the order done.
enum ConsoleEventKind : std::uint8_t { eventColour, eventText, eventBeep, eventRestore };

struct ConsoleEvent {
  ConsoleEventKind kind = eventText;
  int colour = 0;     // eventColour: the attribute set
  std::string bytes;  // eventText: the code page 866 bytes of one write

  friend bool operator==(const ConsoleEvent&, const ConsoleEvent&) = default;
};
using ConsoleEvents = std::vector<ConsoleEvent>;

ConsoleEvent ColourEvent(int colour);
// A write of the code page 866 form of the UTF-8 text.
ConsoleEvent TextEvent(const std::string& utf8);
ConsoleEvent BeepEvent();
ConsoleEvent RestoreEvent();

// The events for messages: colours as "{n}", "{beep}", "{restore}", texts as
// the UTF-8 form of their glyphs.
std::string Describe(const ConsoleEvents& events);
// How GoogleTest prints an event.
void PrintTo(const ConsoleEvent& event, std::ostream* out);

// Thrown by the fake process end.
struct ProcessEnded {
  int exitCode;
};

struct FakeHost {
  // The file that standard input reads; it is there even when not added.
  static constexpr const char* standardInput = "<standard input>";

  std::map<std::string, FakeFile> files;
  std::map<std::string, ResultFaults> resultFaults;
  // Other names of a file, as a link or a hard link gives them: each name
  // here opens, and is, the file of the name it maps to.
  std::map<std::string, std::string> links;
  std::string commandLine;
  // The first argument that the command line cannot be cut back into (0:
  // none): CommandLineAmbiguous(names) is true when it is among the names.
  std::size_t ambiguousAt = 0;
  std::string programPath;

  ConsoleEvents console;
  // The raw code page 866 bytes written to the console, without colours.
  std::string consoleBytes;
  int beeps = 0;
  // Result files as written, by name, links followed. One that is here
  // before the run is an existing file: it is written over from its start
  // and then cut to length.
  // Erase one with Remove, which a handle still open on it survives.
  std::map<std::string, std::string> created;
  // Each name's file in created: a new number whenever the name is given a
  // new file, so that a handle knows whether the name still names its file.
  std::map<std::string, std::uint64_t> generation;
  // The identity queries (IdentityOfName, IdentityOfOpenFile) made, and the
  // one of them (from 1; 0: none) that the system cannot answer: unknown.
  int identityQueries = 0;
  int failIdentityAt = 0;
  // What was done to files written, in order: "open <name>" (an existing
  // file), "create <name>", "lock <name>", "plan <name>" (PlanWriting),
  // "keep <name>" (a second handle), "write <name>", "cut <name>",
  // "discard <name>" (a created file removed), "close <name>".
  std::vector<std::string> writeSteps;
  // Called after each of those steps with its index in writeSteps: another
  // run's work may be put there. Not called again while it runs.
  std::function<void(std::size_t step)> afterStep;
  // Files locked by LockWritten and not yet closed, by name, links followed.
  std::map<std::string, int> locks;
  std::vector<std::string> readersOpened;  // names opened for reading, in order
  std::vector<std::string> readersClosed;  // in the order of closing
  int reads = 0;                           // calls of ReadSome
  std::string standardOutput;              // the bytes written to it
  std::string standardError;
  bool failStandardOutput = false;  // writes store nothing and fail
  bool failStandardError = false;
  int ends = 0;

  void AddFile(const std::string& name, const std::string& bytes) { files[name].bytes = bytes; }
  // Removes the name of a written file, as another run's unlink would.
  void Remove(const std::string& name) {
    created.erase(name);
    ++generation[name];
  }
};

// The host in force; each test fixture resets it.
FakeHost& Host();

// Resets the fake host and every piece of run state of the checker library.
void ResetRun();

// Runs the body, which must end the run, and returns the exit code.
int RunToEnd(const std::function<void()>& body);

// What one ended run showed on the console, in UTF-8.
struct Outcome {
  int exitCode = -1;
  int statusColour = -1;    // the colour of the status text
  std::string status;       // the status text
  std::string comment;      // the comment line without its space, space, CR, LF
  std::string commentLine;  // the comment line exactly as shown
  bool beeped = false;
};

// Runs the body, which must end the run, and reads the console.
Outcome Observe(const std::function<void()>& body);
