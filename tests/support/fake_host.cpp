// tests/support/fake_host.cpp
#include "tests/support/fake_host.h"

#include <ostream>
#include <utility>

#include "checklib/run.h"
#include "host/console.h"
#include "host/files.h"
#include "host/glyphs.h"
#include "host/process.h"
#include "host/speaker.h"
#include "host/streams.h"

namespace {

// Implements the host functions in memory: one global FakeHost records what a run shows and
// writes, and each opened file is an entry in openFiles whose index is its handle. Reading looks
// names up in files, while written text goes to created; faults go by the name as opened, text and
// locks by the name that links lead to. EndProcess ends a run by throwing ProcessEnded, which
// RunToEnd catches, and Observe then splits the recorded console events into status and comment.
// ResetRun clears the state, since these globals outlive a run.
FakeHost fakeHost;

struct OpenFile {
  OpenFile(std::string opened, std::string file, bool writing = false, std::uint64_t written = 0)
      : name(std::move(opened)),
        target(std::move(file)),
        forWriting(writing),
        generation(written) {}

  std::string name;    // as opened
  std::string target;  // the file it is, links followed
  std::size_t offset = 0;
  bool forWriting = false;
  bool open = true;
  std::uint64_t generation = 0;  // a written file's, at the open
  bool locked = false;
  std::string removed;  // the bytes of a written file whose name was removed
  // KeepOpen's second handle: the handle it is of. Its lock is the first
  // one's, held until both are closed.
  std::size_t secondOf = FakeFile::npos;
};
// A closed entry stays in place, so handles are not reused until ResetRun clears the list. Adding
// an entry may move the others, so a reference from FileOf must not be used after a push_back.
std::vector<OpenFile> openFiles;

OpenFile& FileOf(host::FileHandle handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= openFiles.size() ||
      !openFiles[static_cast<std::size_t>(handle)].open) {
    ReportMisuse("use of a file handle that is not open: " + std::to_string(handle));
    // ReportMisuse returns when its hook only marks the test as failed; the throw then stops the
    // run from going on with a bad handle.
    throw ProcessEnded{-1};
  }
  return openFiles[static_cast<std::size_t>(handle)];
}

// The name a name stands for, links followed.
std::string Resolved(std::string name) {
  // The limit ends a loop of links: with a leading to b and b to a, the search stops after forty
  // steps.
  for (int depth = 0; depth < 40; ++depth) {
    const auto link = fakeHost.links.find(name);
    if (link == fakeHost.links.end()) break;
    name = link->second;
  }
  return name;
}

host::FileIdentity Known(const std::string& what) {
  return host::FileIdentity{host::identityKnown, false, 1, std::hash<std::string>{}(what)};
}

// A file read is known by its name, links followed; a written one by its
// name and its generation.
host::FileIdentity IdentityOfTarget(const std::string& target) {
  const auto found = fakeHost.files.find(target);
  if (found != fakeHost.files.end()) {
    if (found->second.notComparable || found->second.directory) {
      return host::FileIdentity{host::identityNotComparable};
    }
    return Known(target);
  }
  if (fakeHost.created.count(target) == 0) return host::FileIdentity{host::identityNotComparable};
  return Known(target + "#" + std::to_string(fakeHost.generation[target]));
}

// Counts the query; true when it is the one to fail.
bool IdentityQueryFails() { return ++fakeHost.identityQueries == fakeHost.failIdentityAt; }

// A written file whose name still names it.
bool StillNamed(const OpenFile& open) {
  // A handle on a file created as generation 1 holds 1. Remove makes the number 2 and a new file
  // of that name makes it 3, so the old handle does not match although the name exists again.
  return fakeHost.created.count(open.target) != 0 &&
         fakeHost.generation[open.target] == open.generation;
}

// The bytes a written file holds: the name's, or its own once removed.
std::string& WrittenBytes(OpenFile& open) {
  return StillNamed(open) ? fakeHost.created[open.target] : open.removed;
}

// Set while afterStep runs: steps that the hook causes are recorded but do not call it again,
// which could recurse without end.
bool inStep = false;

void Step(const std::string& what, const std::string& name) {
  fakeHost.writeSteps.push_back(what + " " + name);
  if (!fakeHost.afterStep || inStep) return;
  inStep = true;
  fakeHost.afterStep(fakeHost.writeSteps.size() - 1);
  inStep = false;
}

}  // namespace

ConsoleEvent ColourEvent(int colour) { return ConsoleEvent{eventColour, colour, ""}; }

ConsoleEvent TextEvent(const std::string& utf8) {
  return ConsoleEvent{eventText, 0, Cp866Bytes(utf8)};
}

ConsoleEvent BeepEvent() { return ConsoleEvent{eventBeep, 0, ""}; }

ConsoleEvent RestoreEvent() { return ConsoleEvent{eventRestore, 0, ""}; }

std::string Describe(const ConsoleEvents& events) {
  std::string text;
  for (const ConsoleEvent& event : events) {
    switch (event.kind) {
      case eventColour:
        text += "{" + std::to_string(event.colour) + "}";
        break;
      case eventText:
        text += Glyphs(event.bytes);
        break;
      case eventBeep:
        text += "{beep}";
        break;
      case eventRestore:
        text += "{restore}";
        break;
    }
  }
  return text;
}

void PrintTo(const ConsoleEvent& event, std::ostream* out) { *out << Describe({event}); }

FakeHost& Host() { return fakeHost; }

void ResetRun() {
  fakeHost = FakeHost();
  openFiles.clear();
  // A hook that throws leaves Step before the flag is cleared there, so it is cleared here too.
  inStep = false;
  ResetRunState();
}

int RunToEnd(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProcessEnded& end) {
    return end.exitCode;
  }
  ReportMisuse("the run did not end");
  return -1;
}

// For the events {12}, "Wrong", {7}, " text \r\n" and {restore}, lineAt is 2, the status is
// "Wrong" in colour 12, commentLine is the fourth event's text as it stands, and comment is
// "text".
Outcome Observe(const std::function<void()>& body) {
  Outcome outcome;
  outcome.exitCode = RunToEnd(body);
  const ConsoleEvents& events = fakeHost.console;
  // The status is the text written in the first colour set; the comment line
  // all that is written after the last change to light grey.
  std::size_t lineAt = events.size();
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].kind == eventBeep) outcome.beeped = true;
    if (events[i].kind == eventColour && events[i].colour == 7) lineAt = i;
  }
  if (lineAt < events.size()) {
    for (std::size_t i = lineAt + 1; i < events.size(); ++i) {
      if (events[i].kind == eventText) outcome.commentLine += Glyphs(events[i].bytes);
    }
    outcome.comment = outcome.commentLine;
    // One space goes from the front before the end is looked at: two spaces, CR and LF give an
    // empty comment, but one space, CR and LF would leave CR and LF.
    if (!outcome.comment.empty() && outcome.comment.front() == ' ') outcome.comment.erase(0, 1);
    if (outcome.comment.size() >= 3 &&
        outcome.comment.compare(outcome.comment.size() - 3, 3, " \r\n") == 0) {
      outcome.comment.erase(outcome.comment.size() - 3);
    }
  }
  // When the first event is not a colour, or is itself the last change to light grey, the status
  // stays empty and its colour -1.
  if (lineAt > 0 && !events.empty() && events.front().kind == eventColour) {
    outcome.statusColour = events.front().colour;
    for (std::size_t i = 1; i < lineAt && events[i].kind == eventText; ++i) {
      outcome.status += Glyphs(events[i].bytes);
    }
  }
  return outcome;
}

namespace host {

void ConsoleSetColour(std::uint8_t attribute) {
  fakeHost.console.push_back(ColourEvent(attribute));
}

void ConsoleWrite(const char* bytes, std::size_t count) {
  fakeHost.consoleBytes.append(bytes, count);
  fakeHost.console.push_back(ConsoleEvent{eventText, 0, std::string(bytes, count)});
}

void ConsoleRestore() { fakeHost.console.push_back(RestoreEvent()); }

void SoundTone(unsigned hertz, unsigned milliseconds) {
  if (hertz != 100 || milliseconds != 30) {
    ReportMisuse("a tone of " + std::to_string(hertz) + " Hz for " + std::to_string(milliseconds) +
                 " ms, not the failure beep");
  }
  ++fakeHost.beeps;
  fakeHost.console.push_back(BeepEvent());
}

Opening OpenForReading(const char* name) {
  const std::string target = Resolved(name);
  const auto found = fakeHost.files.find(target);
  // Tested before the directory case, so that a want of resources is reported by the second member
  // and not as a plain failure to open.
  if (found != fakeHost.files.end() && found->second.resourceFault) return Opening{noFile, true};
  if (found == fakeHost.files.end() || found->second.directory) return Opening{};
  fakeHost.readersOpened.push_back(name);
  openFiles.push_back(OpenFile(name, target));
  return Opening{static_cast<FileHandle>(openFiles.size() - 1), false};
}

std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  ++fakeHost.reads;
  OpenFile& open = FileOf(file);
  const FakeFile& fake = fakeHost.files.at(open.target);
  std::size_t count =
      std::min(capacity, fake.bytes.size() - std::min(open.offset, fake.bytes.size()));
  if (fake.chunk != 0) count = std::min(count, fake.chunk);
  // The whole read fails if the marked offset is within it: with 10 bytes, chunk 4 and failReadAt
  // 5, the first read gives bytes 0 to 3 and the second returns -1 with the offset still 4. The
  // max with 1 lets a failReadAt equal to the file's size fail the read at the end, where count is
  // 0.
  if (fake.failReadAt != FakeFile::npos && fake.failReadAt >= open.offset &&
      fake.failReadAt < open.offset + std::max<std::size_t>(count, 1)) {
    return -1;
  }
  fake.bytes.copy(buffer, count, open.offset);
  open.offset += count;
  return static_cast<std::ptrdiff_t>(count);
}

void CloseReading(FileHandle file) {
  OpenFile& open = FileOf(file);
  open.open = false;
  fakeHost.readersClosed.push_back(open.name);
}

std::int64_t SizeOfOpenFile(FileHandle file) {
  const FakeFile& fake = fakeHost.files.at(FileOf(file).target);
  if (fake.failSizeQuery) return -1;
  return static_cast<std::int64_t>(fake.bytes.size());
}

FileIdentity IdentityOfOpenFile(FileHandle file, const char*) {
  if (IdentityQueryFails()) return FileIdentity{};
  if (file == noFile) return FileIdentity{identityNotComparable};
  const OpenFile& open = FileOf(file);
  // A written file is known by the generation its handle was opened with, not by the name's
  // present one, so once the name is given a new file the handle and IdentityOfName disagree.
  if (open.forWriting && fakeHost.files.count(open.target) == 0) {
    return Known(open.target + "#" + std::to_string(open.generation));
  }
  return IdentityOfTarget(open.target);
}

FileIdentity IdentityOfName(const char* name) {
  if (IdentityQueryFails()) return FileIdentity{};
  return IdentityOfTarget(Resolved(name));
}

WriteOpening OpenForWriting(const char* name) {
  if (fakeHost.resultFaults[name].failCreate) return WriteOpening{};
  // Written where the links lead, as on a real file system.
  const std::string target = Resolved(name);
  const auto read = fakeHost.files.find(target);
  if (read != fakeHost.files.end() && read->second.disk) return WriteOpening{};
  const bool exists = fakeHost.created.count(target) != 0 || read != fakeHost.files.end();
  if (!exists) ++fakeHost.generation[target];
  // Makes an empty file if there is none and leaves an existing text as it is; opening does not
  // cut it.
  fakeHost.created[target];
  openFiles.push_back(OpenFile(name, target, true, fakeHost.generation[target]));
  // Taken before Step, because the hook may open more files and the last entry would then be
  // another one.
  const FileHandle handle = static_cast<FileHandle>(openFiles.size() - 1);
  Step(exists ? "open" : "create", name);
  return WriteOpening{handle, !exists};
}

LockState LockWritten(FileHandle file) {
  OpenFile& open = FileOf(file);
  if (fakeHost.resultFaults[open.name].failLock) return lockFailed;
  // Only a regular file is locked: a FIFO or a device has nothing to cut.
  const auto read = fakeHost.files.find(open.target);
  if (fakeHost.resultFaults[open.name].noLock || fakeHost.resultFaults[open.name].cannotCut ||
      (read != fakeHost.files.end() && read->second.notComparable)) {
    return lockNone;
  }
  if (fakeHost.locks[open.target] != 0) {
    ReportMisuse("a lock that one process would wait for for ever: " + open.name);
    throw ProcessEnded{-1};
  }
  ++fakeHost.locks[open.target];
  open.locked = true;
  Step("lock", open.name);
  return lockTaken;
}

WritePlan PlanWriting(FileHandle file, std::uint64_t length) {
  OpenFile& open = FileOf(file);
  const ResultFaults& faults = fakeHost.resultFaults[open.name];
  Step("plan", open.name);
  if (faults.failPlan || length > faults.sizeLimit) return WritePlan{};
  return WritePlan{true, !faults.cannotCut};
}

FileHandle KeepOpen(FileHandle file) {
  const OpenFile& open = FileOf(file);
  if (fakeHost.resultFaults[open.name].failKeep) return noFile;
  // Copied before push_back, which may move the entry that open refers to. The copy's locked is
  // cleared because the lock is noted in the first handle's entry, where CloseWritten looks for
  // it.
  OpenFile second = open;
  second.locked = false;
  second.secondOf = static_cast<std::size_t>(file);
  openFiles.push_back(second);
  Step("keep", second.name);
  return static_cast<FileHandle>(openFiles.size() - 1);
}

bool DiscardCreated(FileHandle file, const char* name) {
  OpenFile& open = FileOf(file);
  if (!StillNamed(open) || open.target != Resolved(name)) return false;
  // Kept before Remove erases the text: from then on StillNamed is false and WrittenBytes gives
  // this copy to the handle.
  open.removed = fakeHost.created[open.target];
  fakeHost.Remove(open.target);
  Step("discard", open.name);
  return true;
}

bool WriteAll(FileHandle file, const char* bytes, std::size_t count) {
  OpenFile& open = FileOf(file);
  const ResultFaults& faults = fakeHost.resultFaults[open.name];
  if (faults.failWrite) return false;
  // With a writeLimit of 10 and an offset of 8 the room is 2: of 5 bytes 2 are stored, and the
  // call returns false. The inner min keeps the unsigned subtraction from wrapping.
  const std::size_t room = faults.writeLimit == FakeFile::npos
                               ? count
                               : faults.writeLimit - std::min(faults.writeLimit, open.offset);
  const std::size_t stored = std::min(count, room);
  std::string& text = WrittenBytes(open);
  // Writes over the old text in place: XY over abcdef gives XYcdef, and the old tail stays until
  // CutAtLength is called with 2.
  text.replace(std::min(open.offset, text.size()), stored, bytes, stored);
  open.offset += stored;
  Step("write", open.name);
  return stored == count;
}

bool CutAtLength(FileHandle file, std::uint64_t length) {
  OpenFile& open = FileOf(file);
  const ResultFaults& faults = fakeHost.resultFaults[open.name];
  if (faults.cannotCut) ReportMisuse("a cut of what has no length: " + open.name);
  if (faults.failCut) return false;
  WrittenBytes(open).resize(length);
  Step("cut", open.name);
  return true;
}

bool CloseWritten(FileHandle file) {
  OpenFile& open = FileOf(file);
  open.open = false;
  // The lock goes with the last handle of the file open.
  const std::size_t first =
      open.secondOf == FakeFile::npos ? static_cast<std::size_t>(file) : open.secondOf;
  bool last = true;
  for (std::size_t i = 0; i < openFiles.size(); ++i) {
    if ((i == first || openFiles[i].secondOf == first) && openFiles[i].open) last = false;
  }
  // The first handle may have been closed earlier, so its entry is read directly; FileOf would
  // refuse it.
  if (last && openFiles[first].locked) {
    openFiles[first].locked = false;
    --fakeHost.locks[open.target];
  }
  Step("close", open.name);
  // Only the text's own handle fails its close.
  return open.secondOf != FakeFile::npos || !fakeHost.resultFaults[open.name].failClose;
}

bool WriteStandardOutput(const char* bytes, std::size_t count) {
  if (fakeHost.failStandardOutput) return false;
  fakeHost.standardOutput.append(bytes, count);
  return true;
}

bool WriteStandardError(const char* bytes, std::size_t count) {
  if (fakeHost.failStandardError) return false;
  fakeHost.standardError.append(bytes, count);
  return true;
}

FileHandle StandardInput() {
  // Makes an empty entry if the test added none, because ReadSome and SizeOfOpenFile use at, which
  // throws for a missing name.
  fakeHost.files[FakeHost::standardInput];
  fakeHost.readersOpened.push_back(FakeHost::standardInput);
  openFiles.push_back(OpenFile(FakeHost::standardInput, FakeHost::standardInput));
  return static_cast<FileHandle>(openFiles.size() - 1);
}

void ProcessStart(int, char**) {}

std::string_view CommandLineText() { return fakeHost.commandLine; }

bool CommandLineAmbiguous(std::size_t names) {
  return fakeHost.ambiguousAt != 0 && fakeHost.ambiguousAt <= names;
}

// The text cut into runs of bytes above 32, as on Windows.
bool ArgumentGiven(std::size_t from, std::string_view word) {
  const std::string& text = fakeHost.commandLine;
  std::size_t position = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Without the cast, bytes from 128 up would be negative where char is signed and would count
    // as separators.
    if (static_cast<unsigned char>(text[i]) <= 32) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
    // Words are counted from 1, and the count rises for each word because it stands first in the
    // condition: from 3 on, "a b xml" has the word xml, but "a xml b" does not.
    if (++position >= from && std::string_view(text).substr(start, i - start) == word) return true;
  }
  return false;
}

std::string_view ProgramPath() { return fakeHost.programPath; }

void EndProcess(int exitCode) {
  // Recorded before the throw, so that a run's console events end with the restore.
  ConsoleRestore();
  ++fakeHost.ends;
  throw ProcessEnded{exitCode};
}

}  // namespace host
