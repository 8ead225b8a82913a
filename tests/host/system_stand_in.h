// tests/host/system_stand_in.h: the system calls of host/system_posix.h made
// for real, but for the failures a test injects, as a hostile machine would
// give them, and for what a test makes a file seem to be.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The calls, by name: "open", "close", "fstat", "stat", "fcntl", "flock",
// "ftruncate", "read", "write", "poll", "unlink".
struct Injection {
  std::string call;
  int error = 0;  // the errno given
  int from = 1;   // the first call (counted from 1) that fails
  int times = 1;  // how many calls fail from there; 0: every later one
};

struct StandIn {
  std::vector<Injection> injections;
  std::map<std::string, int> calls;  // how many of each were made
  int pauses = 0;                    // waits asked for
  std::uint64_t fileSizeLimit = UINT64_MAX;
  // stat or fstat says the file is a block device.
  bool diskByName = false;
  bool diskByHandle = false;
};

// The stand-in in force; Reset makes it do nothing but count.
StandIn& System();
void ResetSystem();
