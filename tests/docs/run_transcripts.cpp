// Runs the transcripts of markdown files and compares what their commands
// print with what the files say they print.
//
//   run_transcripts --place PLACE --root DIR [--require FILE]... [--time-limit S] [FILE...]
//   run_transcripts --set-up NAME FILE
//
// A transcript is the line "<!-- transcript: PLACE -->" followed, after
// optional blank lines, by a block indented by at least 4 spaces (the first
// line's indentation is taken off every line; blank lines inside the block
// belong to it, those at its end do not). PLACE is clone or bundle (lines
// starting "$ " are bash commands) or bundle-windows (lines starting "> " are
// cmd.exe commands, run under Wine). Every other line of the block is expected
// output: standard output and standard error together, in order, compared line
// by line after dropping each line's trailing blanks and CR, with exactly as
// many lines as expected. The commands of one block run in order in one shell
// that starts in DIR, so a "cd" holds for the rest of the block. Each block
// must end within the time limit (default 60 s), or its process group is
// killed and it fails. Blocks run without a controlling terminal and with
// standard input from /dev/null, so the programs show their text on standard
// error as they do under a testing system.
//
// Only transcripts of the given PLACE run; the others are skipped. A file
// named more than once runs once. Each --require FILE is run like the other
// files and must hold at least one transcript for the place, so that markers
// lost in an edit fail rather than leave nothing to test. A marker with an
// unknown place, or with no block after it, is an error.
//
// A block must stay inside its place: files it writes go under DIR (a
// feedback directory made with mkdir -p, not in /tmp), since the next block,
// or a reader of the documents, runs in the same place. The Linux blocks run
// with HOME and TMPDIR in an empty scratch directory that must still be empty
// afterwards, and a command naming /tmp is refused.
//
// bundle-windows: the commands go into a batch file, after "@echo off" and a
// "cd /d" to DIR as Wine's drive Z: (the root of this machine), run with
// "wine cmd /c" in Wine set up as tests/e2e/wine_session.h says. WINEPREFIX is
// taken from the environment if set, else a new prefix is made and removed at
// the end. Under "wine cmd" without a terminal there is no console:
// checker.exe shows its text on standard error as UTF-8, the same lines a
// console window shows, and cmd's own echo writes to standard output, so both
// are compared as for Linux (cmd writes CR LF).
//
// --set-up NAME FILE prints the command under FILE's "<!-- set-up: NAME -->"
// (the single indented line after it) and fails if there is none.
//
// Exit code: 0 when every transcript matched, 1 when one did not or a
// required file has none, 2 for a wrong call.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/process_runner.h"
#include "tests/e2e/wine_session.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Usage() {
  std::cerr << "usage: run_transcripts --place PLACE --root DIR [--require FILE]... "
               "[--time-limit S] [FILE...]\n"
               "usage: run_transcripts --set-up NAME FILE\n";
  std::exit(2);
}

using Lines = std::vector<std::string>;

// The lines of a file, CR dropped; nothing when it cannot be read.
std::optional<Lines> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Lines lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

struct Block {
  std::size_t start = 0;  // the index of its first line
  Lines lines;
};

// The indented block at or after line index i, blank lines first skipped;
// nothing when no line indented by 4 spaces or more follows.
std::optional<Block> TakeBlock(const Lines& lines, std::size_t i) {
  while (i < lines.size() && IsBlank(lines[i])) ++i;
  if (i >= lines.size()) return std::nullopt;
  const std::size_t spaces = lines[i].find_first_not_of(' ');
  if (spaces < 4) return std::nullopt;
  const std::string indent(spaces, ' ');
  Block block;
  block.start = i;
  std::size_t pending = 0;
  for (; i < lines.size(); ++i) {
    if (IsBlank(lines[i])) {
      ++pending;
    } else if (lines[i].compare(0, indent.size(), indent) == 0) {
      block.lines.insert(block.lines.end(), pending, "");
      pending = 0;
      block.lines.push_back(lines[i].substr(indent.size()));
    } else {
      break;
    }
  }
  return block;
}

std::string TrimEnd(std::string line) {
  const std::size_t end = line.find_last_not_of(" \t\r\n\v\f");
  line.erase(end == std::string::npos ? 0 : end + 1);
  return line;
}

// The lines of shown text with trailing blanks dropped; a last line without
// a line end counts as a line.
Lines TrimmedLines(const std::string& text) {
  Lines lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(TrimEnd(text.substr(from, end - from)));
    from = end + 1;
  }
  return lines;
}

// A line-by-line difference of the two: " " lines both have, "-" only the
// expected, "+" only the actual.
void PrintDifference(const Lines& expected, const Lines& actual) {
  const std::size_t n = expected.size(), m = actual.size();
  std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                              : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::cout << "--- expected\n+++ actual\n";
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && expected[i] == actual[j]) {
      std::cout << ' ' << expected[i++] << '\n';
      ++j;
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      std::cout << '+' << actual[j++] << '\n';
    } else {
      std::cout << '-' << expected[i++] << '\n';
    }
  }
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string WindowsPath(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + path;
}

// Up to five entries under the scratch directory's home and tmp, as
// "home/..." and "tmp/...", each followed by a blank.
std::string WrittenOutside(const fs::path& scratch) {
  std::string shown;
  int count = 0;
  for (const char* dir : {"home", "tmp"}) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(scratch / dir, error), end;
         !error && it != end && count < 5; it.increment(error), ++count) {
      shown += (fs::path(dir) / it->path().lexically_relative(scratch / dir)).string() + " ";
    }
  }
  return shown;
}

int SetUp(const std::string& name, const std::string& file) {
  const std::optional<Lines> lines = ReadLines(file);
  if (!lines) return 2;
  static const std::regex marker(R"(^\s*<!--\s*set-up:\s*(\S+)\s*-->\s*$)");
  for (std::size_t i = 0; i < lines->size(); ++i) {
    std::smatch match;
    if (!std::regex_match((*lines)[i], match, marker) || match[1] != name) continue;
    const std::optional<Block> block = TakeBlock(*lines, i + 1);
    if (block && block->lines.size() == 1) {
      std::cout << block->lines[0] << '\n';
      return 0;
    }
    std::cerr << file << ':' << i + 1 << ": set-up " << name
              << ": no single indented command line after it\n";
    return 1;
  }
  std::cerr << file << ": no <!-- set-up: " << name << " --> marker\n";
  return 1;
}

class Runner {
 public:
  Runner(std::string placeName, fs::path rootDir, int limit, fs::path scratchDir)
      : place(std::move(placeName)),
        root(std::move(rootDir)),
        timeLimit(limit),
        scratch(std::move(scratchDir)) {}

  // Runs one block's commands; the output, or nothing when Wine is missing.
  RunResult Run(const Lines& commands) {
    RunOptions options;
    options.input = {StandardInput::Kind::file, "/dev/null", ""};
    options.deadlineSeconds = timeLimit;
    options.errorIntoOutput = true;
    if (place == "bundle-windows") {
      if (!wineReason) {
        const char* prefix = std::getenv("WINEPREFIX");
        wineReason = wine.Start({CHECKER_WINE, CHECKER_WINESERVER}, prefix ? prefix : "",
                                {"cmd", "/c", "exit"});
      }
      if (!wineReason->empty()) {
        RunResult missing;
        missing.exitCode = 127;
        missing.stdOut = "Wine cannot run: " + *wineReason + "\n";
        return missing;
      }
      const fs::path script = scratch / "block.bat";
      {
        std::ofstream out(script, std::ios::binary);
        out << "@echo off\r\ncd /d \"" << WindowsPath(root.string()) << "\"\r\n";
        for (const std::string& command : commands) out << command << "\r\n";
      }
      return RunProgram({CHECKER_WINE, "cmd", "/c", WindowsPath(script.string())}, root, options);
    }
    const fs::path script = scratch / "block.sh";
    {
      std::ofstream out(script, std::ios::binary);
      out << "cd " << ShellQuoted(root.string()) << " || exit 1\n";
      for (const std::string& command : commands) out << command << '\n';
    }
    for (const char* dir : {"home", "tmp"}) {
      fs::remove_all(scratch / dir);
      fs::create_directory(scratch / dir);
    }
    setenv("HOME", (scratch / "home").c_str(), 1);
    setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
    setenv("LC_ALL", "C", 1);
    return RunProgram({"bash", "--noprofile", "--norc", script.string()}, root, options);
  }

 private:
  std::string place;
  fs::path root;
  int timeLimit;
  fs::path scratch;
  WineSession wine;
  std::optional<std::string> wineReason;
};

}  // namespace

int main(int argc, char** argv) {
  std::string place, rootName, setUp;
  int timeLimit = 60;
  std::vector<std::string> files, required;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    if (arg == "--place") {
      place = value();
    } else if (arg == "--root") {
      rootName = value();
    } else if (arg == "--require") {
      files.push_back(value());
      required.push_back(files.back());
    } else if (arg == "--time-limit") {
      const std::string limit = value();
      if (!std::regex_match(limit, std::regex("[1-9][0-9]{0,5}"))) Usage();
      timeLimit = std::stoi(limit);
    } else if (arg == "--set-up") {
      setUp = value();
    } else if (arg == "--") {
      files.insert(files.end(), argv + i + 1, argv + argc);
      break;
    } else if (!arg.empty() && arg[0] == '-') {
      Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (!setUp.empty()) {
    if (files.size() != 1) Usage();
    return SetUp(setUp, files[0]);
  }

  std::string prompt;
  if (place == "clone" || place == "bundle") {
    prompt = "$ ";
  } else if (place == "bundle-windows") {
    prompt = "> ";
  } else {
    Usage();
  }
  std::error_code error;
  if (!fs::is_directory(rootName, error)) {
    std::cout << "no directory " << rootName << '\n';
    return 2;
  }
  const fs::path root = fs::canonical(rootName);
  if (files.empty()) Usage();
  // A file named twice (required, and again among all the documents) runs once.
  const auto sameFile = [&](const std::string& one, const std::string& other) {
    return fs::weakly_canonical(one, error) == fs::weakly_canonical(other, error);
  };
  std::vector<std::string> distinct;
  for (const std::string& file : files) {
    const auto same = [&](const std::string& other) { return sameFile(other, file); };
    if (std::none_of(distinct.begin(), distinct.end(), same)) distinct.push_back(file);
  }
  files = distinct;

  std::string pattern = (fs::temp_directory_path() / "transcripts.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path scratch = pattern;
  int failures = 0, passed = 0;
  {
    Runner runner(place, root, timeLimit, scratch);
    static const std::regex anyMarker(R"(<!--\s*transcript)");
    static const std::regex marker(R"(^\s*<!--\s*transcript:\s*(\S+)\s*-->\s*$)");
    static const std::regex namesTmp(R"((^|[^[:alnum:]_./-])/tmp([/[:space:]"']|$))");
    for (const std::string& file : files) {
      const std::optional<Lines> lines = fs::is_regular_file(file) ? ReadLines(file) : std::nullopt;
      if (!lines) {
        std::cout << file << ": no such file\n";
        ++failures;
        continue;
      }
      int count = 0;
      for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (!std::regex_search(line, anyMarker)) continue;
        std::string where = file + ":" + std::to_string(i + 1);
        std::smatch match;
        if (!std::regex_match(line, match, marker)) {
          std::cout << where << ": malformed transcript marker: " << line << '\n';
          ++failures;
          continue;
        }
        const std::string markPlace = match[1];
        if (markPlace != "clone" && markPlace != "bundle" && markPlace != "bundle-windows") {
          std::cout << where << ": unknown place \"" << markPlace << "\"\n";
          ++failures;
          continue;
        }
        const std::optional<Block> block = TakeBlock(*lines, i + 1);
        if (!block) {
          std::cout << where << ": no indented block after the transcript marker\n";
          ++failures;
          continue;
        }
        if (markPlace != place) continue;
        ++count;
        where = file + ":" + std::to_string(block->start + 1);
        Lines commands, expected;
        std::string refused;
        for (const std::string& blockLine : block->lines) {
          if (blockLine.compare(0, prompt.size(), prompt) == 0) {
            commands.push_back(blockLine.substr(prompt.size()));
            if (std::regex_search(blockLine, namesTmp)) {
              refused = "a command names /tmp; files a block writes stay in its place";
            }
          } else {
            if (commands.empty())
              refused = "the block must start with a \"" + prompt + "\" command";
            expected.push_back(TrimEnd(blockLine));
          }
        }
        if (!refused.empty()) {
          std::cout << where << ": " << place << " transcript refused: " << refused << '\n';
          ++failures;
          continue;
        }
        const RunResult result = runner.Run(commands);
        const Lines shown = TrimmedLines(result.stdOut);
        std::string problem;
        if (result.timedOut) {
          problem = "did not end within " + std::to_string(timeLimit) + " s";
        } else if (shown != expected) {
          problem = "shows other output than the transcript";
        } else if (place != "bundle-windows") {
          const std::string outside = WrittenOutside(scratch);
          if (!outside.empty()) problem = "wrote outside its place: " + outside;
        }
        if (!problem.empty()) {
          std::cout << where << ": " << place << " transcript " << problem << '\n';
          for (const std::string& command : commands)
            std::cout << "  " << prompt << command << '\n';
          PrintDifference(expected, shown);
          ++failures;
        } else {
          std::cout << where << ": " << place << " transcript ok\n";
          ++passed;
        }
      }
      for (const std::string& need : required) {
        if (sameFile(need, file) && count == 0) {
          std::cout << file << ": no " << place << " transcript, and it must have one\n";
          ++failures;
        }
      }
    }
  }
  fs::remove_all(scratch, error);
  std::cout << place << " transcripts: " << passed << " matched, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
