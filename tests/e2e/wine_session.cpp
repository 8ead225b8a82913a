// tests/e2e/wine_session.cpp
#include "tests/e2e/wine_session.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

bool IsProgram(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether a socket is anywhere under the directory: the server makes its own
// under TMPDIR once it takes requests.
bool HoldsSocket(const std::string& directory) {
  std::error_code error;
  for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    if (it->symlink_status(error).type() == fs::file_type::socket) return true;
  }
  return false;
}

}  // namespace

std::string WineMissing(const WineTools& tools) {
  if (!IsProgram(tools.wine) || !IsProgram(tools.wineServer)) {
    return "wine and wineserver were not found (Debian package wine)";
  }
  // Wine looks for the preloader beside its server and loader.
  std::error_code error;
  const fs::path server = fs::canonical(tools.wineServer, error);
  if (error) return "wineserver " + tools.wineServer + " cannot be resolved";
  const fs::path preloader = server.parent_path() / "wine64-preloader";
  if (!IsProgram(preloader.string())) {
    return "no " + preloader.string() +
           ": without it Wine fails at random to start a program (Debian package "
           "wine64-preloader)";
  }
  return "";
}

std::vector<std::string> WineVariables(const std::string& prefix, const std::string& temporary) {
  return {"WINEPREFIX=" + prefix, "TMPDIR=" + temporary, "WINEDEBUG=-all",
          "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"};
}

pid_t StartQuietly(const std::vector<std::string>& argv, const RunAs& user, bool endWithUs) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  const int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
  for (int fd = 3; fd < 1024; ++fd) close(fd);
  if (user.gid >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(user.gid)) != 0)) {
    _exit(127);
  }
  if (user.uid >= 0 && setuid(static_cast<uid_t>(user.uid)) != 0) _exit(127);
  // After the change of user, which would clear it.
  if (endWithUs && (prctl(PR_SET_PDEATHSIG, SIGINT) != 0 || getppid() != parent)) _exit(127);
  execv(args[0], args.data());
  _exit(127);
}

int RunQuietly(const std::vector<std::string>& argv, const RunAs& user) {
  const pid_t pid = StartQuietly(argv, user, false);
  return pid < 0 ? -1 : WaitFor(pid);
}

std::string PersistentServer::Start(const std::vector<std::string>& serverCommand,
                                    const std::string& temporary, const RunAs& who) {
  command = serverCommand;
  user = who;
  std::vector<std::string> argv = command;
  argv.insert(argv.end(), {"-f", "-p"});
  pid = StartQuietly(argv, user, true);
  if (pid < 0) return "wineserver could not be started";
  // A run must not start before it takes requests, or it starts a server of
  // its own.
  for (int wait = 0; wait < runDeadlineSeconds * 100; ++wait) {
    if (HoldsSocket(temporary)) return "";
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      pid = -1;
      return "wineserver ended at once";
    }
    usleep(10000);
  }
  return "wineserver took no requests";
}

void PersistentServer::Stop() {
  if (pid < 0) return;
  std::vector<std::string> argv = command;
  argv.push_back("-k");
  RunQuietly(argv, user);
  kill(pid, SIGKILL);  // in case -k could not reach it
  WaitFor(pid);
  pid = -1;
}

std::string WineSession::Start(const WineTools& tools, const std::string& prefix,
                               const std::vector<std::string>& firstRun) {
  const std::string missing = WineMissing(tools);
  if (!missing.empty()) return missing;
  std::string pattern = (fs::temp_directory_path() / "checker-wine-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return "no temporary directory for Wine";
  temporary = pattern;
  // Others may pass through it to a directory of theirs (the runs as nobody).
  chmod(temporary.c_str(), 0755);
  const std::string place = prefix.empty() ? temporary + "/prefix" : prefix;
  for (const std::string& variable : WineVariables(place, temporary)) {
    const std::size_t equals = variable.find('=');
    setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
  }
  // No windows: nothing here needs them.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  // Making a prefix takes seconds and speaks on standard error: done once,
  // under a server of its own that saves the registry when it ends.
  const fs::path ready = fs::path(place) / ".checker-prefix-ready";
  if (!fs::exists(ready)) {
    RunQuietly({tools.wine, "wineboot", "--init"});
    RunQuietly({tools.wineServer, "-w"});
    if (!fs::exists(fs::path(place) / "system.reg")) return "wine could not create " + place;
    std::ofstream(ready) << "made by the checker's tests\n";
  }
  const std::string failed = server.Start({tools.wineServer}, temporary, {});
  if (!failed.empty()) return failed;
  std::vector<std::string> argv{tools.wine};
  argv.insert(argv.end(), firstRun.begin(), firstRun.end());
  RunQuietly(argv);
  return "";
}

void WineSession::Stop() {
  if (temporary.empty()) return;
  server.Stop();
  std::error_code ignored;
  fs::remove_all(temporary, ignored);
  temporary.clear();
}
