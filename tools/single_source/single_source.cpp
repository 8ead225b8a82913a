// tools/single_source/single_source.cpp: writes one program's sources as one
// self-contained C++ file, for testing systems that compile a checker from a
// single source themselves.
//
// usage: single_source <manifest> <output file> [<depfile>]
//
// The manifest (written by cmake/single_source.cmake) has one entry a line:
//   root DIR          where "folder/file.h" includes are found
//   prologue FILE     copied first, verbatim
//   define NAME[=V]   a definition the build passes on the command line
//   source FILE       a translation unit every platform compiles
//   group             starts a choice between platforms; each case is
//   case [CONDITION]  a preprocessor condition, tried in order (none: any
//                     other platform), then its
//   define / source   definitions and translation units,
//   end               until the end of the group
//
// Local includes ("...") are inlined, each header once behind a guard of its
// own; system includes (<...>) stay as they are. The definitions come first,
// then the common translation units, then each group as an #if chain. Names
// in anonymous namespaces of different translation units would clash once
// they share a file; any such name is reported and no file is written.
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
  std::string condition;
  std::vector<std::string> definitions;
  std::vector<std::string> sources;
};

struct Manifest {
  std::string root;
  std::vector<std::string> prologues;
  std::vector<std::string> definitions;
  std::vector<std::string> sources;
  std::vector<std::vector<Case>> groups;
};

[[noreturn]] void Fail(const std::string& text) {
  std::cerr << "single_source: " << text << "\n";
  std::exit(1);
}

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
  bool inGroup = false;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "root") {
      m.root = value;
    } else if (key == "prologue") {
      m.prologues.push_back(value);
    } else if (key == "group") {
      m.groups.emplace_back();
      inGroup = true;
    } else if (key == "case" && inGroup) {
      m.groups.back().push_back({value, {}, {}});
    } else if (key == "end" && inGroup) {
      inGroup = false;
    } else if ((key == "define" || key == "source") && inGroup && !m.groups.back().empty()) {
      Case& c = m.groups.back().back();
      (key == "define" ? c.definitions : c.sources).push_back(value);
    } else if ((key == "define" || key == "source") && !inGroup) {
      (key == "define" ? m.definitions : m.sources).push_back(value);
    } else {
      Fail(path + ": unknown line: " + line);
    }
  }
  if (m.root.empty()) Fail(path + ": no root");
  return m;
}

std::string Relative(const Manifest& m, const std::string& path) {
  const std::string prefix = m.root + "/";
  return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

// ---- Names declared in anonymous namespaces.

// The text with comments, string and character literals blanked out, so that
// what is left are tokens and braces.
std::string CodeOnly(const std::string& text) {
  std::string code = text;
  std::size_t i = 0;
  const std::size_t n = code.size();
  auto blankTo = [&](std::size_t end) {
    for (; i < end && i < n; ++i) {
      if (code[i] != '\n') code[i] = ' ';
    }
  };
  while (i < n) {
    if (code.compare(i, 2, "//") == 0) {
      blankTo(code.find('\n', i));
    } else if (code.compare(i, 2, "/*") == 0) {
      const std::size_t end = code.find("*/", i + 2);
      blankTo(end == std::string::npos ? n : end + 2);
    } else if (code[i] == '#') {
      // Preprocessor lines hold no declarations.
      std::size_t end = i;
      while (end < n && code[end] != '\n') end += code[end] == '\\' ? 2 : 1;
      blankTo(end);
    } else if (code.compare(i, 2, "R\"") == 0) {
      const std::size_t open = code.find('(', i);
      const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = code.find(close, open);
      blankTo(end == std::string::npos ? n : end + close.size());
    } else if (code[i] == '"' || code[i] == '\'') {
      const char quote = code[i];
      std::size_t end = i + 1;
      while (end < n && code[end] != quote) end += code[end] == '\\' ? 2 : 1;
      blankTo(end + 1);
    } else {
      ++i;
    }
  }
  return code;
}

std::vector<std::string> Tokens(const std::string& code) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < code.size()) {
    const unsigned char c = static_cast<unsigned char>(code[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isalnum(c) || c == '_') {
      std::size_t end = i;
      while (end < code.size() &&
             (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) {
        ++end;
      }
      tokens.push_back(code.substr(i, end - i));
      i = end;
    } else if (code.compare(i, 2, "::") == 0) {
      tokens.push_back("::");
      i += 2;
    } else {
      tokens.push_back(std::string(1, code[i]));
      ++i;
    }
  }
  return tokens;
}

bool IsIdentifier(const std::string& t) {
  return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

// Skips a balanced group opening at tokens[i] ("(", "{", "[" or "<");
// returns the index after its close.
std::size_t SkipGroup(const std::vector<std::string>& tokens, std::size_t i) {
  const std::string open = tokens[i];
  const std::string close = open == "(" ? ")" : open == "{" ? "}" : open == "[" ? "]" : ">";
  int depth = 0;
  for (; i < tokens.size(); ++i) {
    if (tokens[i] == open) ++depth;
    if (tokens[i] == close && --depth == 0) return i + 1;
  }
  return i;
}

// The names that the declarations of an anonymous namespace's body declare,
// from tokens[i] (after its "{") to its "}"; returns the index after it.
std::size_t DeclaredNames(const std::vector<std::string>& tokens, std::size_t i,
                          std::vector<std::string>& names) {
  static const std::set<std::string> tagKeys{"struct", "class", "union", "enum"};
  while (i < tokens.size() && tokens[i] != "}") {
    if (tokens[i] == ";") {
      ++i;
      continue;
    }
    if (tokens[i] == "template" && i + 1 < tokens.size() && tokens[i + 1] == "<") {
      i = SkipGroup(tokens, i + 1);
      continue;
    }
    if (tokens[i] == "namespace") {
      // A nested namespace: its declarations count as the enclosing one's.
      while (i < tokens.size() && tokens[i] != "{") ++i;
      i = DeclaredNames(tokens, i + 1, names);
      continue;
    }
    std::string name;
    bool named = false;
    const bool assertion = tokens[i] == "static_assert";
    if (tokens[i] == "CHECKER_MESSAGE" && i + 2 < tokens.size() && tokens[i + 1] == "(") {
      // CHECKER_MESSAGE(name, ...) of checklib/message.h defines the Message
      // that its first argument names.
      name = tokens[i + 2];
      named = true;
    } else if (tokens[i] == "using" && i + 2 < tokens.size() && tokens[i + 2] == "=") {
      name = tokens[i + 1];
      named = true;
    } else if (tagKeys.count(tokens[i]) != 0) {
      std::size_t k = i + 1;
      while (k < tokens.size() && (tokens[k] == "class" || tokens[k] == "struct")) ++k;
      if (k < tokens.size() && IsIdentifier(tokens[k])) name = tokens[k];
      named = true;
    }
    // The rest of the declaration: up to its ";" or to the end of a body.
    std::string last;
    while (i < tokens.size() && tokens[i] != ";" && tokens[i] != "}") {
      const std::string& t = tokens[i];
      if (t == "__attribute__" || t == "alignas" || t == "decltype") {
        ++i;
        if (i < tokens.size() && tokens[i] == "(") i = SkipGroup(tokens, i);
        continue;
      }
      if (t == "[" && i + 1 < tokens.size() && tokens[i + 1] == "[") {
        i = SkipGroup(tokens, i);
        continue;
      }
      if (t == "<" && !named && !last.empty()) {
        i = SkipGroup(tokens, i);  // template arguments of a type
        continue;
      }
      if (t == "(" || t == "=" || t == "{" || t == "[") {
        if (!named && !assertion && IsIdentifier(last) && last != "operator") {
          name = last;
        }
        named = true;
        if (t == "=") {
          ++i;
          continue;
        }
        i = SkipGroup(tokens, i);
        // A body ends a function or a class definition.
        if (t == "{" && i < tokens.size() && tokens[i] != ";" && tokens[i] != ",") break;
        continue;
      }
      if (!named) last = t;
      ++i;
    }
    if (!named && IsIdentifier(last) && !assertion) name = last;  // "int x;"
    if (!name.empty()) names.push_back(name);
    if (i < tokens.size() && tokens[i] == ";") ++i;
  }
  return i < tokens.size() ? i + 1 : i;
}

std::vector<std::string> AnonymousNames(const std::string& text) {
  const std::vector<std::string> tokens = Tokens(CodeOnly(text));
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i] == "namespace" && tokens[i + 1] == "{") {
      i = DeclaredNames(tokens, i + 2, names) - 1;
    }
  }
  return names;
}

// ---- Writing the file.

class Writer {
 public:
  explicit Writer(const Manifest& manifest) : m(manifest) {}

  // A translation unit, its local headers inlined; `emitted` holds the headers
  // already written where this one is.
  void Unit(const std::string& path, std::set<std::string>& emitted) {
    read.insert(path);
    out << "\n// ---- " << Relative(m, path) << "\n";
    Inline(path, emitted, {});
  }

  std::ostringstream out;
  // Every file read, for the depfile.
  std::set<std::string> read;

 private:
  void Inline(const std::string& path, std::set<std::string>& emitted,
              std::vector<std::string> chain) {
    chain.push_back(path);
    std::istringstream lines(ReadFile(path));
    std::string line;
    while (std::getline(lines, line)) {
      std::size_t at = line.find_first_not_of(" \t");
      if (at != std::string::npos && line[at] == '#') {
        std::size_t word = line.find_first_not_of(" \t", at + 1);
        if (line.compare(word, 6, "pragma") == 0 && line.find("once", word) != std::string::npos) {
          continue;
        }
        if (line.compare(word, 7, "include") == 0) {
          const std::size_t open = line.find('"', word);
          if (open != std::string::npos) {
            const std::size_t close = line.find('"', open + 1);
            Header(m.root + "/" + line.substr(open + 1, close - open - 1), emitted, chain);
            continue;
          }
        }
      }
      out << line << "\n";
    }
  }

  void Header(const std::string& path, std::set<std::string>& emitted,
              const std::vector<std::string>& chain) {
    if (emitted.count(path) != 0) return;
    for (const std::string& p : chain) {
      if (p == path) Fail("the includes of " + path + " form a cycle");
    }
    emitted.insert(path);
    read.insert(path);
    std::string guard = "CHECKER_SINGLE_SOURCE_" + Relative(m, path);
    for (char& c : guard) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    out << "// -- " << Relative(m, path) << "\n#ifndef " << guard << "\n#define " << guard << "\n";
    Inline(path, emitted, chain);
    out << "#endif  // " << guard << "\n";
  }

  const Manifest& m;
};

// "NAME=VALUE" or "NAME" as a #define line, kept if the compiler line gives
// the same name.
std::string Definition(const std::string& d) {
  const std::size_t eq = d.find('=');
  const std::string name = d.substr(0, eq);
  const std::string value = eq == std::string::npos ? "" : " " + d.substr(eq + 1);
  return "#ifndef " + name + "\n#define " + name + value + "\n#endif\n";
}

// The line that opens case `index` of a group.
std::string Branch(std::size_t index, const std::string& condition) {
  if (condition.empty()) return "#else\n";
  return (index == 0 ? "#if " : "#elif ") + condition + "\n";
}

// The local headers a file includes, directly or through others.
void LocalHeaders(const Manifest& m, const std::string& path, std::set<std::string>& found) {
  std::istringstream lines(ReadFile(path));
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#' || line.find("include") == std::string::npos) {
      continue;
    }
    const std::size_t open = line.find('"');
    if (open == std::string::npos) continue;
    const std::string header =
        m.root + "/" + line.substr(open + 1, line.find('"', open + 1) - open - 1);
    if (found.insert(header).second) LocalHeaders(m, header, found);
  }
}

// Each name that anonymous namespaces of two units of one platform declare,
// and each that one unit's anonymous namespace shares with a header of
// another unit: in one file, the header's declaration would be seen there.
void CheckClashes(const Manifest& m) {
  std::map<std::string, std::vector<std::string>> anonymousOf;
  std::map<std::string, std::set<std::string>> headersOf;
  std::map<std::string, std::set<std::string>> declaredIn;
  auto anonymous = [&](const std::string& unit) -> const std::vector<std::string>& {
    auto found = anonymousOf.find(unit);
    if (found == anonymousOf.end()) {
      found = anonymousOf.emplace(unit, AnonymousNames(ReadFile(unit))).first;
    }
    return found->second;
  };
  auto headers = [&](const std::string& unit) -> const std::set<std::string>& {
    auto found = headersOf.find(unit);
    if (found == headersOf.end()) {
      std::set<std::string> all;
      LocalHeaders(m, unit, all);
      found = headersOf.emplace(unit, all).first;
    }
    return found->second;
  };
  auto declared = [&](const std::string& header) -> const std::set<std::string>& {
    auto found = declaredIn.find(header);
    if (found == declaredIn.end()) {
      const std::vector<std::string> tokens = Tokens(CodeOnly(ReadFile(header)));
      std::vector<std::string> names;
      DeclaredNames(tokens, 0, names);
      found = declaredIn.emplace(header, std::set<std::string>(names.begin(), names.end())).first;
    }
    return found->second;
  };
  std::set<std::string> problems;
  // Every choice of one case per group, with the common units.
  std::vector<std::size_t> choice(m.groups.size(), 0);
  for (;;) {
    std::map<std::string, std::string> owner;
    std::vector<std::string> units = m.sources;
    for (std::size_t g = 0; g < m.groups.size(); ++g) {
      const auto& chosen = m.groups[g][choice[g]].sources;
      units.insert(units.end(), chosen.begin(), chosen.end());
    }
    std::set<std::string> everyHeader;
    for (const std::string& unit : units)
      everyHeader.insert(headers(unit).begin(), headers(unit).end());
    for (const std::string& unit : units) {
      std::set<std::string> own(anonymous(unit).begin(), anonymous(unit).end());
      for (const std::string& name : own) {
        const auto [at, fresh] = owner.emplace(name, unit);
        if (!fresh) {
          problems.insert("\"" + name + "\" in " + Relative(m, at->second) + " and " +
                          Relative(m, unit));
        }
        for (const std::string& header : everyHeader) {
          if (headers(unit).count(header) == 0 && declared(header).count(name) != 0) {
            problems.insert("\"" + name + "\" in " + Relative(m, unit) + " and declared in " +
                            Relative(m, header));
          }
        }
      }
    }
    std::size_t g = 0;
    while (g < choice.size() && ++choice[g] == m.groups[g].size()) choice[g++] = 0;
    if (g == choice.size()) break;
  }
  if (problems.empty()) return;
  std::string text =
      "these names of anonymous namespaces would clash with others once the translation units "
      "share one file; rename them:";
  for (const std::string& p : problems) text += "\n  " + p;
  Fail(text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) Fail("usage: single_source <manifest> <output file> [<depfile>]");
  const Manifest m = ReadManifest(argv[1]);
  CheckClashes(m);

  Writer w(m);
  w.out << "// Generated by the build from the checker's sources (tools/single_source): one\n"
           "// self-contained file, for testing systems that compile the checker\n"
           "// themselves. Edit the sources, not this file.\n";
  for (const std::string& p : m.prologues) w.out << "\n" << ReadFile(p);
  w.out << "\n// The definitions the build passes on its command line.\n";
  for (const std::string& d : m.definitions) w.out << Definition(d);
  for (const auto& group : m.groups) {
    bool any = false;
    for (const Case& c : group) any = any || !c.definitions.empty();
    if (!any) continue;
    for (std::size_t c = 0; c < group.size(); ++c) {
      w.out << Branch(c, group[c].condition);
      for (const std::string& d : group[c].definitions) w.out << Definition(d);
    }
    w.out << "#endif\n";
  }
  std::set<std::string> emitted;
  for (const std::string& s : m.sources) w.Unit(s, emitted);
  for (const auto& group : m.groups) {
    for (std::size_t c = 0; c < group.size(); ++c) {
      w.out << "\n" << Branch(c, group[c].condition);
      std::set<std::string> here = emitted;
      for (const std::string& s : group[c].sources) w.Unit(s, here);
    }
    w.out << "#endif\n";
  }

  if (argc == 4) {
    std::ofstream deps(argv[3], std::ios::binary | std::ios::trunc);
    auto escaped = [](const std::string& path) {
      std::string e;
      for (const char c : path) {
        if (c == ' ' || c == '#') e += '\\';
        if (c == '$') e += '$';
        e += c;
      }
      return e;
    };
    deps << escaped(argv[2]) << ":";
    for (const std::string& p : w.read) deps << " \\\n  " << escaped(p);
    for (const std::string& p : m.prologues) deps << " \\\n  " << escaped(p);
    deps << "\n";
    if (!deps) Fail(std::string("cannot write ") + argv[3]);
  }

  const std::string text = w.out.str();
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) Fail(std::string("cannot write ") + argv[2]);
  return 0;
}
