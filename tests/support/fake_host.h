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
};

struct ResultFaults {
  bool failCreate = false;
  bool failWrite = false;  // the write stores nothing and fails
  bool failClose = false;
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
  std::map<std::string, FakeFile> files;
  std::map<std::string, ResultFaults> resultFaults;
  std::string commandLine;
  bool commandLineAmbiguous = false;  // what CommandLineAmbiguous answers
  std::string programPath;

  ConsoleEvents console;
  // The raw code page 866 bytes written to the console, without colours.
  std::string consoleBytes;
  int beeps = 0;
  std::map<std::string, std::string> created;  // result files as written
  std::vector<std::string> readersOpened;      // names opened for reading, in order
  std::vector<std::string> readersClosed;      // in the order of closing
  int reads = 0;                               // calls of ReadSome
  int ends = 0;

  void AddFile(const std::string& name, const std::string& bytes) { files[name].bytes = bytes; }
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
