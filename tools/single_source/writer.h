// tools/single_source/writer.h: the single file's text, unit by unit.
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/single_source/manifest.h"

namespace single_source {

class Writer {
 public:
  explicit Writer(Manifest manifest) : m(std::move(manifest)) {}

  // A translation unit, its local headers ("...") inlined once, each behind
  // a guard of its own, and its system headers (<...>) left as they are.
  // Those a guarded unit inlines inside its guard are written once for each
  // guard.
  void Unit(const std::string& path);

  std::ostringstream out;
  // Every file read, for the depfile.
  std::set<std::string> read;

 private:
  void Inline(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
              std::set<std::string>& written, const std::vector<std::string>& chain);
  void Header(const std::string& path, std::set<std::string>& written,
              std::vector<std::string> chain);

  const Manifest m;
  // The headers written outside any guard, and those written inside each.
  std::set<std::string> emitted;
  std::map<std::string, std::set<std::string>> emittedUnder;
};

// "NAME=VALUE" or "NAME" as a #define line, kept if the compiler line gives
// the same name.
std::string Definition(const std::string& d);

}  // namespace single_source
