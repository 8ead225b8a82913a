// tests/e2e/process_runner.cpp
#include "tests/e2e/process_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Starts a program in a child process with a chosen terminal, user and standard input, and gathers
// its output, exit code and peak memory. RunProgram forks; the child arranges its session,
// descriptors and user and then execs, while the parent reads the pipes to their ends or the
// deadline and only then waits for the child. A checked set-up step that fails in the child ends
// it through ChildFails with code 127, so the caller meets it as a result, not an exception. The
// other helpers prepare and inspect folders and FIFOs around such runs.
[[noreturn]] void ChildFails(const char* what) {
  const std::string text = std::string("runner: ") + what + "\n";
  (void)!write(STDERR_FILENO, text.data(), text.size());
  _exit(127);
}

// Makes the bytes standard input through a pipe, filled by a process of its
// own that holds none of the streams the caller reads.
void PipeIntoStandardInput(const std::string& bytes, bool nonBlocking) {
  int ends[2];
  if (pipe(ends) != 0) ChildFails("pipe");
  if (nonBlocking && fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK) != 0) {
    ChildFails("fcntl");
  }
  const pid_t writer = fork();
  if (writer < 0) ChildFails("fork");
  if (writer == 0) {
    // While the writer held a read end of its own, a write into a full pipe would block for ever
    // instead of failing once the program is gone.
    close(ends[0]);
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
    // Inherited copies of the output pipes must go too, or the parent would not see those pipes
    // end until this writer does.
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != ends[1]) close(fd);
    }
    // A reader that stops early makes the write fail; that ends the writer.
    signal(SIGPIPE, SIG_DFL);
    if (nonBlocking) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(ends[1], bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  // Standard input is closed here, so the read end may already be it.
  if (ends[0] != STDIN_FILENO) {
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
  }
  close(ends[1]);
}

}  // namespace

std::string ProgramUnderTest(const std::string& name, const std::string& built) {
  const char* folder = std::getenv("CHECKER_E2E_PROGRAM_DIR");
  if (folder == nullptr || *folder == '\0') return built;
  return (std::filesystem::path(folder) / name).string();
}

// Packs the arguments into RunOptions; the deadline and errorIntoOutput keep their defaults.
RunResult RunProgram(const std::vector<std::string>& argv, const std::string& directory,
                     ConsoleKind console, const RunAs& user, const StandardInput& input) {
  RunOptions options;
  options.console = console;
  options.user = user;
  options.input = input;
  return RunProgram(argv, directory, options);
}

RunResult RunProgram(const std::vector<std::string>& argv, const std::string& directory,
                     const RunOptions& options) {
  const ConsoleKind console = options.console;
  const RunAs& user = options.user;
  const StandardInput& input = options.input;
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe");
  int master = -1, slave = -1;
  if (console == ConsoleKind::pseudoTerminal) {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("openpty");
    termios raw{};
    tcgetattr(slave, &raw);
    // Without raw mode the terminal would echo input and turn each line feed written into CR LF,
    // so the collected bytes would differ from the program's.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
  }

  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // Reading and waiting share this one point in time: a program that closes its output after 5 of
  // 20 seconds has 15 left to exit.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.deadlineSeconds);
  const auto millisecondsLeft = [&deadline] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Stops at 0 because poll takes a negative timeout as no limit at all.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
  };

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // TIOCSCTTY needs a session leader without a terminal, and the new process group, numbered
    // pid, is what the kill at the deadline aims at.
    if (setsid() < 0) ChildFails("setsid");
    if (chdir(directory.c_str()) != 0) ChildFails("chdir");
    dup2(outPipe[1], STDOUT_FILENO);
    // With errorIntoOutput nobody keeps the error pipe's write end past the closing loop below, so
    // the parent reads its end at once and stdErr stays empty.
    dup2(options.errorIntoOutput ? outPipe[1] : errPipe[1], STDERR_FILENO);
    if (console == ConsoleKind::pseudoTerminal) {
      if (ioctl(slave, TIOCSCTTY, 0) != 0) ChildFails("TIOCSCTTY");
      dup2(slave, STDIN_FILENO);
    } else {
      close(STDIN_FILENO);
    }
    if (input.kind == StandardInput::Kind::file) {
      const int fd = open(input.path.c_str(), O_RDONLY);
      if (fd < 0) ChildFails("open standard input");
      dup2(fd, STDIN_FILENO);
      // With standard input closed above, open may return descriptor 0 itself, and closing that
      // would take the input away.
      if (fd != STDIN_FILENO) close(fd);
    } else if (input.kind == StandardInput::Kind::pipe) {
      PipeIntoStandardInput(input.bytes, input.nonBlocking);
    }
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    // Groups change before the user, since an ordinary user may no longer change them; the input
    // file is already open by then, with the caller's rights.
    if (user.gid >= 0 &&
        (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(user.gid)) != 0)) {
      ChildFails("setgid");
    }
    if (user.uid >= 0 && setuid(static_cast<uid_t>(user.uid)) != 0) ChildFails("setuid");
    execvp(args[0], args.data());
    ChildFails("exec");
  }

  // As long as the parent held these write ends, read could not report the end and the loop would
  // last until the deadline.
  close(outPipe[1]);
  close(errPipe[1]);
  if (slave >= 0) close(slave);

  RunResult result;
  struct Source {
    int fd;
    std::string* into;
  };
  std::vector<Source> open{{outPipe[0], &result.stdOut}, {errPipe[0], &result.stdErr}};
  if (master >= 0) open.push_back({master, &result.terminal});
  while (!open.empty()) {
    std::vector<pollfd> fds;
    for (const Source& s : open) fds.push_back({s.fd, POLLIN, 0});
    const int ready = poll(fds.data(), fds.size(), millisecondsLeft());
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    // Goes backwards, so that an erase moves only entries already handled: dropping 0 of 3 shifts
    // 1 and 2, which have had their turn, and fds keeps matching open.
    for (std::size_t i = fds.size(); i-- > 0;) {
      if (fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        open[i].into->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(open[i].fd);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  for (const Source& s : open) close(s.fd);

  int status = 0;
  rusage usage{};
  for (;;) {
    const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
    if (ended < 0 && errno == EINTR) continue;
    if (ended != 0) break;
    if (millisecondsLeft() == 0) {
      // The child leads a session of its own: its group is what it started.
      kill(-pid, SIGKILL);
      result.timedOut = true;
      while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peakMemoryKiB = usage.ru_maxrss;
  return result;
}

std::string ProgramPath(const char* variable, const std::string& builtIn) {
  const char* given = std::getenv(variable);
  return given != nullptr && *given != '\0' ? given : builtIn;
}

std::string ExamplesDir(const std::string& builtIn) {
  return ProgramPath("CHECKER_E2E_EXAMPLES", builtIn);
}

std::vector<std::string> WithRunPrefix(const std::vector<std::string>& argv) {
  std::vector<std::string> words;
  std::istringstream prefix(ProgramPath("CHECKER_E2E_RUN_PREFIX", ""));
  for (std::string word; prefix >> word;) words.push_back(word);
  words.insert(words.end(), argv.begin(), argv.end());
  return words;
}

std::map<std::string, std::string> Snapshot(const std::string& directory) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    struct stat status {};
    if (lstat(entry.path().c_str(), &status) != 0) continue;
    const std::string name = std::filesystem::relative(entry.path(), directory).string();
    std::string bytes;
    if (S_ISREG(status.st_mode)) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (S_ISLNK(status.st_mode)) {
      bytes = std::filesystem::read_symlink(entry.path()).string();
    }
    // The inode tells a file replaced by an equal one, the modification time one rewritten with
    // the same bytes; access time is left out, as reading the file here may change it.
    entries[name] = std::to_string(status.st_mode) + " " + std::to_string(status.st_uid) + " " +
                    std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " +
                    std::to_string(status.st_mtim.tv_sec) + "." +
                    std::to_string(status.st_mtim.tv_nsec) + " " + bytes;
  }
  return entries;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "checker-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(File(name), std::ios::binary) << bytes;
}

bool TempDir::Read(const std::string& name, std::string& bytes) const {
  std::ifstream in(File(name), std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

HeldFifo::HeldFifo(const std::string& path) {
  // O_NONBLOCK lets the open return before there is a writer. An existing path makes mkfifo fail,
  // and reader stays -1.
  if (mkfifo(path.c_str(), 0666) == 0) reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
}

HeldFifo::~HeldFifo() {
  if (reader >= 0) close(reader);
}

std::string HeldFifo::Drain(bool& writerClosed) {
  std::string received;
  char buffer[4096];
  ssize_t n;
  while ((n = read(reader, buffer, sizeof buffer)) > 0) {
    received.append(buffer, static_cast<std::size_t>(n));
  }
  // On a held FIFO, 0 means that no writer has it open, also when none ever did; -1 means that one
  // is still there but has written nothing more.
  writerClosed = n == 0;
  return received;
}
