// tools/single_source/clashes.cpp: the clash check, from the names of each
// unit (tools/single_source/anonymous_names.h) and the platforms its guards
// make (tools/single_source/guard.h).
#include "tools/single_source/clashes.h"

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/single_source/anonymous_names.h"
#include "tools/single_source/guard.h"

namespace single_source {
namespace {

// The local headers a file includes, directly or through others.
void LocalHeaders(const Manifest& m, const std::string& path, std::set<std::string>& found) {
  std::istringstream lines(ReadFile(path));
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t at = line.find_first_not_of(" \t");
    // A directive may be indented, and "include" may stand anywhere in its line. Includes in angle
    // brackets hold no quote and are dropped below.
    if (at == std::string::npos || line[at] != '#' || line.find("include") == std::string::npos) {
      continue;
    }
    const std::size_t open = line.find('"');
    if (open == std::string::npos) continue;
    const std::string header =
        m.root + "/" + line.substr(open + 1, line.find('"', open + 1) - open - 1);
    // The path is recorded before the descent, so headers that include each other end the
    // recursion and a shared header is read once.
    if (found.insert(header).second) LocalHeaders(m, header, found);
  }
}

}  // namespace

// Works on ordered pairs of units that some platform compiles together, so two units whose guards
// exclude each other may share names. All clashes are gathered first and reported in one message.
void CheckClashes(const Manifest& m) {
  std::map<std::string, std::set<std::string>> anonymousOf;
  std::map<std::string, std::set<std::string>> identifiersOf;
  // Names are computed on first use and kept, since a unit recurs on many platforms. The returned
  // reference stays valid while the maps grow.
  auto anonymous = [&](const std::string& unit) -> const std::set<std::string>& {
    auto found = anonymousOf.find(unit);
    if (found == anonymousOf.end()) {
      found = anonymousOf.emplace(unit, AnonymousNames(ReadFile(unit))).first;
    }
    return found->second;
  };
  // Covers the unit and every local header it reaches, whereas anonymous reads the unit's own file
  // alone.
  auto identifiers = [&](const std::string& unit) -> const std::set<std::string>& {
    auto found = identifiersOf.find(unit);
    if (found == identifiersOf.end()) {
      std::set<std::string> files{unit};
      LocalHeaders(m, unit, files);
      std::set<std::string> all;
      for (const std::string& file : files) {
        const std::set<std::string> some = Identifiers(ReadFile(file));
        all.insert(some.begin(), some.end());
      }
      found = identifiersOf.emplace(unit, all).first;
    }
    return found->second;
  };
  // The units of each platform: every way of defining the names the guards
  // ask about, which holds every real platform and perhaps more.
  std::vector<std::string> unguarded;
  std::vector<std::pair<std::string, Condition>> guarded;
  std::set<std::string> asked;
  for (const std::string& unit : m.sources) {
    const std::optional<Guard> guard = GuardOf(Lines(ReadFile(unit)));
    if (!guard) {
      unguarded.push_back(unit);
      continue;
    }
    guarded.emplace_back(unit, Condition(guard->condition, Relative(m, unit)));
    asked.insert(guarded.back().second.names.begin(), guarded.back().second.names.end());
  }
  // The loop below runs 2^k times for k names, which is 65536 at this limit.
  if (asked.size() > 16) Fail("the guards ask about too many names");
  const std::vector<std::string> names(asked.begin(), asked.end());
  // Many combinations select the same units. Each list is built in the same order, unguarded units
  // first, so equal selections are equal vectors and are compared once.
  std::set<std::vector<std::string>> platforms;
  // Each bit stands for one name: with names A and B, bits = 2 defines only B. Without guards
  // there is one round, holding the unguarded units.
  for (std::size_t bits = 0; bits < (std::size_t{1} << names.size()); ++bits) {
    std::set<std::string> defined;
    for (std::size_t b = 0; b < names.size(); ++b) {
      if ((bits >> b & 1) != 0) defined.insert(names[b]);
    }
    std::vector<std::string> units = unguarded;
    for (auto& [unit, condition] : guarded) {
      if (condition.Holds(defined)) units.push_back(unit);
    }
    platforms.insert(units);
  }
  // A set, so a clash found on several platforms is reported once, and the list comes out sorted.
  std::set<std::string> problems;
  for (const std::vector<std::string>& units : platforms) {
    for (const std::string& unit : units) {
      for (const std::string& other : units) {
        if (other == unit) continue;
        for (const std::string& name : anonymous(unit)) {
          // A using-directive is stored as a name with spaces, which no identifier can equal, so
          // it counts as a clash with every other unit of the platform.
          if (identifiers(other).count(name) != 0 || name.rfind("using namespace ", 0) == 0) {
            problems.insert("\"" + name + "\" of " + Relative(m, unit) + " appears in " +
                            Relative(m, other) + " or a header it includes");
          }
        }
      }
    }
  }
  if (problems.empty()) return;
  std::string text =
      "these names of anonymous namespaces (or macros) of one translation unit appear in "
      "another, and would meet them once the units share one file; rename them:";
  for (const std::string& p : problems) text += "\n  " + p;
  Fail(text);
}

}  // namespace single_source
