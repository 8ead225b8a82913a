// tools/single_source/manifest.cpp: the manifest and the files it names.
#include "tools/single_source/manifest.h"

#include <fstream>
#include <sstream>

namespace single_source {

// Reads the line-based manifest into a Manifest and shortens paths for display. Fail throws a
// Refusal, so an unreadable file, an unknown key or a missing root leaves by exception and no
// partial Manifest is returned.
void Fail(const std::string& text) { throw Refusal(text); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Manifest ReadManifest(const std::string& path) {
  Manifest m;
  std::istringstream lines(ReadFile(path));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    // Only the first blank separates, so "source a b.cpp" has the value "a b.cpp"; a line without
    // a blank has an empty value.
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "root") {
      m.root = value;
    } else if (key == "prologue") {
      m.prologues.push_back(value);
    } else if (key == "define") {
      m.definitions.push_back(value);
    } else if (key == "source") {
      m.sources.push_back(value);
    } else {
      Fail(path + ": unknown line: " + line);
    }
  }
  if (m.root.empty()) Fail(path + ": no root");
  return m;
}

std::string Relative(const Manifest& m, const std::string& path) {
  // The slash keeps a root /src from matching /src2/a.h.
  const std::string prefix = m.root + "/";
  return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

}  // namespace single_source
