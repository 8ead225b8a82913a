// bench/memory_host.cpp
#include "bench/memory_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "host/console.h"
#include "host/files.h"
#include "host/process.h"
#include "host/speaker.h"

namespace {

std::map<std::string, std::string> files;

struct OpenFile {
  const std::string* bytes;
  std::size_t offset;
};
std::vector<OpenFile> openFiles;

}  // namespace

void PutMemoryFile(const std::string& name, std::string bytes) { files[name] = std::move(bytes); }

namespace host {

void ConsoleSetColour(std::uint8_t) {}
void ConsoleWrite(const char* bytes, std::size_t count) { std::fwrite(bytes, 1, count, stderr); }
void ConsoleRestore() {}
void SoundTone(unsigned, unsigned) {}

Opening OpenForReading(const char* name) {
  const auto found = files.find(name);
  if (found == files.end()) return Opening{};
  openFiles.push_back(OpenFile{&found->second, 0});
  return Opening{static_cast<FileHandle>(openFiles.size() - 1), false};
}

// A copy, as the system's read makes one.
std::ptrdiff_t ReadSome(FileHandle file, char* buffer, std::size_t capacity) {
  OpenFile& open = openFiles[static_cast<std::size_t>(file)];
  const std::size_t left = open.bytes->size() - open.offset;
  const std::size_t count = left < capacity ? left : capacity;
  std::memcpy(buffer, open.bytes->data() + open.offset, count);
  open.offset += count;
  return static_cast<std::ptrdiff_t>(count);
}

void CloseReading(FileHandle) {}

std::int64_t SizeOfOpenFile(FileHandle file) {
  return static_cast<std::int64_t>(openFiles[static_cast<std::size_t>(file)].bytes->size());
}

FileIdentity IdentityOfOpenFile(FileHandle, const char*) { return FileIdentity{}; }
FileIdentity IdentityOfName(const char*) { return FileIdentity{}; }
WriteOpening OpenForWriting(const char*) { return WriteOpening{}; }
LockState LockWritten(FileHandle) { return lockNone; }
WritePlan PlanWriting(FileHandle, std::uint64_t) { return WritePlan{}; }
FileHandle KeepOpen(FileHandle) { return noFile; }
bool DiscardCreated(FileHandle, const char*) { return false; }
bool WriteAll(FileHandle, const char*, std::size_t) { return false; }
bool CutAtLength(FileHandle, std::uint64_t) { return false; }
bool CloseWritten(FileHandle) { return false; }

void ProcessStart(int, char**) {}
std::string_view CommandLineText() { return {}; }
bool CommandLineAmbiguous(std::size_t) { return false; }
bool ArgumentGiven(std::size_t, std::string_view) { return false; }
std::string_view ProgramPath() { return {}; }

void EndProcess(int exitCode) {
  std::fprintf(stderr, "\nthe benchmark's run ended with exit code %d\n", exitCode);
  std::abort();
}

}  // namespace host
