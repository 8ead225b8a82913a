// tests/e2e/wine_session.h: the one set-up of Wine for the programs here that
// run Windows programs (the Wine tests, the transcript runner): the
// environment of every run, the prefix, and one server for all the runs.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"

struct WineTools {
  std::string wine;
  std::string wineServer;
};

// Empty when the tools are there and can start programs reliably; else why
// not. Without wine64-preloader beside Wine's loader, Wine reserves its
// address space only after the system has placed the loader's own mappings,
// and a run fails at random before the program starts ("failed to map the
// shared user data"), saying so only on Wine's error channel.
std::string WineMissing(const WineTools& tools);

// The environment of every Wine run, as NAME=value: the prefix, TMPDIR (under
// which the server makes the directory of its socket and leaves it), no
// debug output (it would mix with the program's standard error), and no
// Mono, Gecko or menu builder (which would make folders in the home directory
// when the prefix is made).
std::vector<std::string> WineVariables(const std::string& prefix, const std::string& temporary);

// Starts a helper of Wine's with every standard stream on /dev/null, so that
// a server or a service it leaves behind holds none of this process's pipes.
// With endWithUs it gets SIGINT when this process ends, however that is: a
// server ends on it with every process it serves.
pid_t StartQuietly(const std::vector<std::string>& argv, const RunAs& user, bool endWithUs);

// Runs a helper of Wine's quietly (see StartQuietly) to its end; its exit
// code, -1 when it did not exit normally.
int RunQuietly(const std::vector<std::string>& argv, const RunAs& user = {});

// The Wine server of a prefix, for all the runs in it. Started by a run, a
// server ends a moment after the last run has ended, and the next run starts
// a new one with Wine's services, which keep its standard streams open for
// as long as they live: seconds. This server never times out; it stays in
// the foreground as a child of this process, which ends it, and it ends with
// this process if that ends first. serverCommand is wineserver with the
// environment that names the prefix and TMPDIR.
class PersistentServer {
 public:
  PersistentServer() = default;
  ~PersistentServer() { Stop(); }
  PersistentServer(const PersistentServer&) = delete;
  PersistentServer& operator=(const PersistentServer&) = delete;

  // Empty when the server takes requests; else what went wrong. temporary is
  // the TMPDIR it runs with.
  std::string Start(const std::vector<std::string>& serverCommand, const std::string& temporary,
                    const RunAs& who);
  // Ends the server with every Wine process in its prefix.
  void Stop();

 private:
  std::vector<std::string> command;
  RunAs user;
  pid_t pid = -1;
};

// Wine for the runs of this process: its environment set (WineVariables, with
// a TMPDIR of the session's own, and no display), the prefix made once, one
// server serving every run, and a first quiet run that starts Wine's own
// services under it. Each run then takes milliseconds, and none of them
// starts a server or a service that would inherit its standard error and
// hold it open.
class WineSession {
 public:
  WineSession() = default;
  ~WineSession() { Stop(); }
  WineSession(const WineSession&) = delete;
  WineSession& operator=(const WineSession&) = delete;

  // Empty when Wine is ready; else why not. An empty prefix is made in the
  // session's temporary directory and goes with it; a given one is made (or
  // updated) once and marked, and then kept. firstRun is the quiet run after
  // wine, for example a program or "cmd /c exit".
  std::string Start(const WineTools& tools, const std::string& prefix,
                    const std::vector<std::string>& firstRun);
  // Ends the server and every Wine process, and removes the temporary
  // directory (the server's socket directory with it).
  void Stop();
  // TMPDIR of the runs, made for this session; empty before Start.
  const std::string& Temporary() const { return temporary; }

 private:
  std::string temporary;
  PersistentServer server;
};
