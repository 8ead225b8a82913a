// tests/support/fake_host.cpp
#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

#include "checklib/file_reader.h"
#include "checklib/message.h"
#include "checklib/verdict.h"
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
    ADD_FAILURE() << "use of a file handle that is not open: " << handle;
    throw ProcessEnded{-1};
  }
  return openFiles[static_cast<std::size_t>(handle)];
}

}  // namespace

FakeHost& Host() { return fakeHost; }

void ResetRun() {
  fakeHost = FakeHost();
  openFiles.clear();
  resultFileName.Clear();
  allowReadPastEnd = false;
  UseLanguage(languageRussian);
  inputReader = FileReader();
  outputReader = FileReader();
  answerReader = FileReader();
}

int RunToEnd(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProcessEnded& end) {
    return end.exitCode;
  }
  ADD_FAILURE() << "the run did not end";
  return -1;
}

Outcome Observe(const std::function<void()>& body) {
  Outcome outcome;
  outcome.exitCode = RunToEnd(body);
  std::string shown = fakeHost.console;
  const std::string restore = "{restore}";
  if (shown.size() >= restore.size() && shown.compare(shown.size() - restore.size(), restore.size(), restore) == 0) {
    shown.erase(shown.size() - restore.size());
  }
  outcome.beeped = shown.find("{beep}") != std::string::npos;
  const std::size_t lineAt = shown.rfind("{7}");
  if (lineAt != std::string::npos) {
    outcome.commentLine = shown.substr(lineAt + 3);
    outcome.comment = outcome.commentLine;
    if (!outcome.comment.empty() && outcome.comment.front() == ' ') outcome.comment.erase(0, 1);
    if (outcome.comment.size() >= 3 && outcome.comment.compare(outcome.comment.size() - 3, 3, " \r\n") == 0) {
      outcome.comment.erase(outcome.comment.size() - 3);
    }
    shown.erase(lineAt);
  }
  if (shown.size() > 1 && shown.front() == '{') {
    const std::size_t close = shown.find('}');
    outcome.statusColour = std::stoi(shown.substr(1, close - 1));
    const std::size_t next = shown.find('{', close);
    outcome.status = shown.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1);
  }
  return outcome;
}

namespace host {

void ConsoleSetColour(std::uint8_t attribute) {
  fakeHost.console += "{" + std::to_string(attribute) + "}";
}

void ConsoleWrite(const char* bytes, std::size_t count) {
  fakeHost.consoleBytes.append(bytes, count);
  fakeHost.console += Glyphs(std::string(bytes, count));
}

void ConsoleRestore() { fakeHost.console += "{restore}"; }

void SoundTone(unsigned hertz, unsigned milliseconds) {
  EXPECT_EQ(hertz, 100u);
  EXPECT_EQ(milliseconds, 30u);
  ++fakeHost.beeps;
  fakeHost.console += "{beep}";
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
  std::size_t count = std::min(capacity, fake.bytes.size() - std::min(open.offset, fake.bytes.size()));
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

std::int64_t SizeWithReadWriteOpen(const char* name) {
  const auto found = fakeHost.files.find(name);
  if (found == fakeHost.files.end() || found->second.failSecondOpen) return -1;
  return static_cast<std::int64_t>(found->second.bytes.size());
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

std::string_view ProgramPath() { return fakeHost.programPath; }

void EndProcess(int exitCode) {
  ConsoleRestore();
  ++fakeHost.ends;
  throw ProcessEnded{exitCode};
}

}  // namespace host
