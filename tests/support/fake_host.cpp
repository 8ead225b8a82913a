// tests/support/fake_host.cpp
#include "tests/support/fake_host.h"

#include <ostream>

#include "checklib/run.h"
#include "host/console.h"
#include "host/files.h"
#include "host/glyphs.h"
#include "host/process.h"
#include "host/speaker.h"

namespace {

FakeHost fakeHost;

struct OpenFile {
  std::string name;
  std::size_t offset = 0;
  bool forWriting = false;
  bool open = true;
};
std::vector<OpenFile> openFiles;

OpenFile& FileOf(host::FileHandle handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= openFiles.size() ||
      !openFiles[static_cast<std::size_t>(handle)].open) {
    ReportMisuse("use of a file handle that is not open: " + std::to_string(handle));
    throw ProcessEnded{-1};
  }
  return openFiles[static_cast<std::size_t>(handle)];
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
    if (!outcome.comment.empty() && outcome.comment.front() == ' ') outcome.comment.erase(0, 1);
    if (outcome.comment.size() >= 3 &&
        outcome.comment.compare(outcome.comment.size() - 3, 3, " \r\n") == 0) {
      outcome.comment.erase(outcome.comment.size() - 3);
    }
  }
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

FileHandle OpenForReading(const char* name) {
  const auto found = fakeHost.files.find(name);
  if (found == fakeHost.files.end() || found->second.directory) return noFile;
  fakeHost.readersOpened.push_back(name);
  openFiles.push_back(OpenFile{name});
  return static_cast<FileHandle>(openFiles.size() - 1);
}

std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  ++fakeHost.reads;
  OpenFile& open = FileOf(file);
  const FakeFile& fake = fakeHost.files.at(open.name);
  std::size_t count =
      std::min(capacity, fake.bytes.size() - std::min(open.offset, fake.bytes.size()));
  if (fake.chunk != 0) count = std::min(count, fake.chunk);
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
  const FakeFile& fake = fakeHost.files.at(FileOf(file).name);
  if (fake.failSizeQuery) return -1;
  return static_cast<std::int64_t>(fake.bytes.size());
}

FileHandle CreateForWriting(const char* name) {
  if (fakeHost.resultFaults[name].failCreate) return noFile;
  fakeHost.created[name].clear();
  openFiles.push_back(OpenFile{name, 0, true});
  return static_cast<FileHandle>(openFiles.size() - 1);
}

bool WriteAll(FileHandle file, const char* bytes, std::size_t count) {
  OpenFile& open = FileOf(file);
  if (fakeHost.resultFaults[open.name].failWrite) return false;
  fakeHost.created[open.name].append(bytes, count);
  return true;
}

bool CloseWritten(FileHandle file) {
  OpenFile& open = FileOf(file);
  open.open = false;
  return !fakeHost.resultFaults[open.name].failClose;
}

void ProcessStart(int, char**) {}

std::string_view CommandLineText() { return fakeHost.commandLine; }

bool CommandLineAmbiguous() { return fakeHost.commandLineAmbiguous; }

std::string_view ProgramPath() { return fakeHost.programPath; }

void EndProcess(int exitCode) {
  ConsoleRestore();
  ++fakeHost.ends;
  throw ProcessEnded{exitCode};
}

}  // namespace host
