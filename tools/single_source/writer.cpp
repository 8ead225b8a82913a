// tools/single_source/writer.cpp: the single file's text.
#include "tools/single_source/writer.h"

#include <cctype>
#include <optional>

#include "tools/single_source/guard.h"

namespace single_source {

// Expands source files into one text in out, replacing each quoted include with the header's own
// lines. Unit splits a file at its guard, Inline copies lines and hands local includes to Header,
// and Header calls Inline again for the nested ones. The sets of written paths decide whether a
// header is expanded or skipped, so the order of Unit calls decides where its text lands.
void Writer::Unit(const std::string& path) {
  read.insert(path);
  const std::vector<std::string> lines = Lines(ReadFile(path));
  const std::optional<Guard> guard = GuardOf(lines);
  out << "\n// ---- " << Relative(m, path) << "\n";
  if (!guard) {
    Inline(lines, 0, lines.size(), emitted, {path});
    return;
  }
  Inline(lines, 0, guard->line, emitted, {path});
  std::set<std::string>& guarded = emittedUnder[guard->condition];
  // Headers already written outside a guard count as present here, but those added below stay out
  // of emitted: text inside a false condition is not there for later unguarded code.
  std::set<std::string> here = emitted;
  here.insert(guarded.begin(), guarded.end());
  Inline(lines, guard->line, lines.size(), here, {path});
  guarded = here;
}

void Writer::Inline(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                    std::set<std::string>& written, const std::vector<std::string>& chain) {
  for (std::size_t k = from; k < to; ++k) {
    const std::string& line = lines[k];
    std::string rest;
    const std::string directive = Directive(line, &rest);
    // The #ifndef that Header writes takes over this job.
    if (directive == "pragma" && rest == "once") continue;
    if (directive == "include" && !rest.empty() && rest[0] == '"') {
      // Paths resolve from the root, not from the including file's directory; "a/b.h" with its
      // quotes yields root/a/b.h.
      Header(m.root + "/" + rest.substr(1, rest.find('"', 1) - 1), written, chain);
      continue;
    }
    out << line << "\n";
  }
}

// A local header, unless this part of the file has it already: behind a
// guard named by its path, its own local headers inlined in turn.
void Writer::Header(const std::string& path, std::set<std::string>& written,
                    std::vector<std::string> chain) {
  if (written.count(path) != 0) return;
  for (const std::string& p : chain) {
    if (p == path) Fail("the includes of " + path + " form a cycle");
  }
  written.insert(path);
  read.insert(path);
  std::string guard = "CHECKER_SINGLE_SOURCE_" + Relative(m, path);
  // Makes a valid macro name: a/b.h ends as a_b_h.
  for (char& c : guard) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  out << "// -- " << Relative(m, path) << "\n#ifndef " << guard << "\n#define " << guard << "\n";
  const std::vector<std::string> lines = Lines(ReadFile(path));
  chain.push_back(path);
  Inline(lines, 0, lines.size(), written, chain);
  out << "#endif  // " << guard << "\n";
}

std::string Definition(const std::string& d) {
  // Only the first '=' splits, so A=1=2 defines A as 1=2; a bare NAME is defined as empty.
  const std::size_t eq = d.find('=');
  const std::string name = d.substr(0, eq);
  const std::string value = eq == std::string::npos ? "" : " " + d.substr(eq + 1);
  return "#ifndef " + name + "\n#define " + name + value + "\n#endif\n";
}

}  // namespace single_source
