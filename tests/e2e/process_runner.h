// tests/e2e/process_runner.h: runs a program the way a testing system or a
// person at a terminal would, and collects everything it shows.
#pragma once

#include <map>
#include <string>
#include <vector>

enum class ConsoleKind {
  // A new session with no controlling terminal and standard input closed, as
  // under a testing system.
  none,
  // A pseudo-terminal in raw mode as the controlling terminal, as for a
  // person at a terminal.
  pseudoTerminal,
};

struct RunResult {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string stdOut;
  std::string stdErr;
  std::string terminal;    // what reached the pseudo-terminal
  long peakMemoryKiB = 0;  // the largest resident set of the process
  bool timedOut = false;   // still running at the deadline, and killed
};

// How long a run may take before it is killed: far beyond any run's need, so
// that only a run that waits for ever reaches it.
constexpr int runDeadlineSeconds = 20;

// Whom the program runs as; -1 keeps the caller's own.
struct RunAs {
  int uid = -1;
  int gid = -1;
};

// What the program reads on standard input. Without a pseudo-terminal it is
// closed unless given here.
struct StandardInput {
  enum class Kind {
    closed,
    file,  // the file of that path (from the directory), opened for reading
    pipe,  // a pipe that another process fills with the bytes, then closes
  };
  Kind kind = Kind::closed;
  std::string path;
  std::string bytes;
  // For a pipe: its read end in non-blocking mode, as a FIFO opened so, and
  // the bytes written only a moment after the program has started, so that
  // its first read finds none yet.
  bool nonBlocking = false;
};

// The program that end-to-end tests run under `name` (checker,
// checker-testlib.exe, ...): the built one at `built`, or, when the
// environment names a folder in CHECKER_E2E_PROGRAM_DIR, the one of that name
// there. The single-file sources' builds are tested that way.
std::string ProgramUnderTest(const std::string& name, const std::string& built);

struct RunOptions {
  ConsoleKind console = ConsoleKind::none;
  RunAs user;
  StandardInput input;
  int deadlineSeconds = runDeadlineSeconds;
  // Standard error into the same pipe as standard output, so that stdOut
  // holds both in the order they were written and stdErr stays empty.
  bool errorIntoOutput = false;
};

// Runs argv[0] with the arguments in the directory. A run that has not ended
// by the deadline is killed with its process group and marked timedOut.
RunResult RunProgram(const std::vector<std::string>& argv, const std::string& directory,
                     const RunOptions& options);
RunResult RunProgram(const std::vector<std::string>& argv, const std::string& directory,
                     ConsoleKind console, const RunAs& user = {}, const StandardInput& input = {});

// What the end-to-end tests run may be set from outside, so that one test
// command checks another build or runs under a tool:
//   ProgramPath(variable, builtIn)  the path in the environment variable if
//                                   set and not empty, else builtIn
//   ExamplesDir(builtIn)            likewise from CHECKER_E2E_EXAMPLES
//   WithRunPrefix(argv)             argv after the words of
//                                   CHECKER_E2E_RUN_PREFIX (split at blanks),
//                                   for example a valgrind command
std::string ProgramPath(const char* variable, const std::string& builtIn);
std::string ExamplesDir(const std::string& builtIn);
std::vector<std::string> WithRunPrefix(const std::vector<std::string>& argv);

// Every entry under the directory, by its path from there, with its kind,
// mode, owner, inode, size, modification time and bytes (a link's target for
// a symbolic link): what a run must leave as it found it.
std::map<std::string, std::string> Snapshot(const std::string& directory);

// A fresh temporary directory, removed with everything in it when destroyed.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path; }
  std::string File(const std::string& name) const { return path + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const;
  // The file's bytes; false when it does not exist.
  bool Read(const std::string& name, std::string& bytes) const;

 private:
  std::string path;
};

// A FIFO made at the path and held open for reading across a run, without
// waiting: what the run writes into it waits in the pipe.
class HeldFifo {
 public:
  explicit HeldFifo(const std::string& path);
  ~HeldFifo();
  HeldFifo(const HeldFifo&) = delete;
  HeldFifo& operator=(const HeldFifo&) = delete;

  // Whether the FIFO was made and opened.
  bool Held() const { return reader >= 0; }
  // Everything written so far, and whether every writer has closed it (the
  // read found its end rather than no data yet).
  std::string Drain(bool& writerClosed);

 private:
  int reader = -1;
};
