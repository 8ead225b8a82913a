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
//   source FILE       a translation unit
//
// The file is the prologue, the definitions, then the translation units one
// after the other, each local include ("...") inlined once behind a guard of
// its own; system includes (<...>) stay as they are. A unit that belongs to
// one platform guards its whole body with one #if, perhaps after some
// includes (host/files_win32.cpp, checklib/blank_run_x86.cpp): it is written
// as it is, after the units without a guard, and the headers first inlined
// inside its guard are inlined again for units under another guard. Names
// of one unit's anonymous namespace that another unit of the same platform
// would meet are reported, and no file is written.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Manifest {
  std::string root;
  std::vector<std::string> prologues;
  std::vector<std::string> definitions;
  std::vector<std::string> sources;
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
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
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
  const std::string prefix = m.root + "/";
  return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

// ---- Names declared in anonymous namespaces.

// The C++ tokens of a file: identifiers, numbers, literals (each one token,
// its text dropped) and punctuators ("::" one token, every other one
// character). Comments and preprocessor lines are dropped; the names that
// #define lines define are kept apart.
struct Lexed {
  std::vector<std::string> tokens;
  std::vector<std::string> macros;
};

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Lexed Lex(const std::string& text) {
  Lexed lexed;
  const std::size_t n = text.size();
  std::size_t i = 0;
  bool lineStart = true;
  // The end of a quoted literal opening at text[open].
  auto quoted = [&](std::size_t open) {
    const char quote = text[open];
    std::size_t end = open + 1;
    while (end < n && text[end] != quote && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
    return end + 1;
  };
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) i = n;
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? n : end + 2;
    } else if (c == '#' && lineStart) {
      std::size_t end = i;
      while (end < n && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      std::istringstream line(text.substr(i + 1, end - i - 1));
      std::string word, name;
      line >> word;
      if (word == "define" && line >> name) {
        std::size_t k = 0;
        while (k < name.size() && IsIdentifierChar(name[k])) ++k;
        lexed.macros.push_back(name.substr(0, k));
      }
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      // A number, its digit separators and suffixes included.
      std::size_t end = i + 1;
      while (end < n) {
        const char d = text[end];
        if ((d == '+' || d == '-') && std::strchr("eEpP", text[end - 1]) != nullptr) {
          ++end;
        } else if (d == '\'' && end + 1 < n && IsIdentifierChar(text[end + 1])) {
          end += 2;
        } else if (IsIdentifierChar(d) || d == '.') {
          ++end;
        } else {
          break;
        }
      }
      lexed.tokens.push_back("0");
      lineStart = false;
      i = end;
    } else if (IsIdentifierStart(c)) {
      std::size_t end = i;
      while (end < n && IsIdentifierChar(text[end])) ++end;
      const std::string word = text.substr(i, end - i);
      const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L";
      const bool rawPrefix =
          word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
      if (rawPrefix && end < n && text[end] == '"') {
        const std::size_t open = text.find('(', end);
        const std::string close = ")" + text.substr(end + 1, open - end - 1) + "\"";
        const std::size_t at = open == std::string::npos ? open : text.find(close, open);
        lexed.tokens.push_back("\"\"");
        i = at == std::string::npos ? n : at + close.size();
      } else if (prefix && end < n && (text[end] == '"' || text[end] == '\'')) {
        lexed.tokens.push_back("\"\"");
        i = quoted(end);
      } else {
        lexed.tokens.push_back(word);
        i = end;
      }
      lineStart = false;
    } else if (c == '"' || c == '\'') {
      lexed.tokens.push_back("\"\"");
      i = quoted(i);
      lineStart = false;
    } else if (text.compare(i, 2, "::") == 0) {
      lexed.tokens.push_back("::");
      i += 2;
      lineStart = false;
    } else {
      lexed.tokens.push_back(std::string(1, c));
      ++i;
      lineStart = false;
    }
  }
  return lexed;
}

bool IsKeyword(const std::string& t) {
  static const std::set<std::string> keywords{
      "alignas",      "alignof",    "asm",          "auto",
      "bool",         "char",       "char8_t",      "char16_t",
      "char32_t",     "class",      "concept",      "const",
      "consteval",    "constexpr",  "constinit",    "decltype",
      "double",       "enum",       "explicit",     "extern",
      "float",        "friend",     "inline",       "int",
      "long",         "mutable",    "namespace",    "noexcept",
      "operator",     "register",   "requires",     "short",
      "signed",       "sizeof",     "static",       "static_assert",
      "struct",       "template",   "thread_local", "typedef",
      "typename",     "union",      "unsigned",     "using",
      "virtual",      "void",       "volatile",     "wchar_t",
      "true",         "false",      "nullptr",      "this",
      "return",       "const_cast", "static_cast",  "reinterpret_cast",
      "dynamic_cast", "new",        "delete",       "default"};
  return keywords.count(t) != 0;
}

bool IsName(const std::string& t) { return !t.empty() && IsIdentifierStart(t[0]) && !IsKeyword(t); }

// The close of the group opening at tokens[i] ("(", "{", "[" or "<");
// returns the index after it.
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

// The name of an operator function from tokens[i] ("operator") to its
// parameters: "operator==", "operatorbool".
std::string OperatorName(const std::vector<std::string>& tokens, std::size_t& i) {
  std::string name = tokens[i++];
  // "operator()" names its first parentheses.
  if (i + 1 < tokens.size() && tokens[i] == "(" && tokens[i + 1] == ")") {
    i += 2;
    return name + "()";
  }
  while (i < tokens.size() && tokens[i] != "(") name += tokens[i++];
  return name;
}

// The names that the declarations of a namespace's body declare at its own
// level, from tokens[i] (after its "{") to its "}"; returns the index after
// it. It errs on the side of finding too many: a name that is not declared
// here but looks so costs a rename, a name missed a silent clash. Parameters,
// locals and members are no names of the namespace: function bodies, class
// bodies and parentheses are passed over, but for the enumerators of an
// enumeration without a scope and the members of a union without a name.
std::size_t DeclaredNames(const std::vector<std::string>& tokens, std::size_t i,
                          std::vector<std::string>& names) {
  const auto at = [&](std::size_t k) -> const std::string& {
    static const std::string none;
    return k < tokens.size() ? tokens[k] : none;
  };
  while (i < tokens.size() && tokens[i] != "}") {
    const std::string& first = tokens[i];
    if (first == ";") {
      ++i;
      continue;
    }
    if (first == "template" && at(i + 1) == "<") {
      i = SkipGroup(tokens, i + 1);
      continue;
    }
    if (first == "inline" && at(i + 1) == "namespace") {
      ++i;
      continue;
    }
    if (first == "namespace") {
      // A nested namespace, its name and its declarations; or an alias.
      ++i;
      while (i < tokens.size() && tokens[i] != "{" && tokens[i] != "=" && tokens[i] != ";") {
        if (IsName(tokens[i])) names.push_back(tokens[i]);
        ++i;
      }
      if (at(i) == "{") {
        i = DeclaredNames(tokens, i + 1, names);
      } else {
        while (i < tokens.size() && tokens[i] != ";") ++i;
      }
      continue;
    }
    if (first == "extern" && at(i + 1) == "\"\"" && at(i + 2) == "{") {
      i = DeclaredNames(tokens, i + 3, names);
      continue;
    }
    if (first == "using" && at(i + 1) == "namespace") {
      // In one file every unit's anonymous namespace is the same one: what
      // the directive brings in would be seen by all of them.
      names.push_back("using namespace " + at(i + 2));
      while (i < tokens.size() && tokens[i] != ";") ++i;
      continue;
    }
    if (first == "static_assert") {
      i = SkipGroup(tokens, i + 1);
      continue;
    }
    if (first == "CHECKER_MESSAGE" && at(i + 1) == "(") {
      // CHECKER_MESSAGE(name, ...) of checklib/message.h defines the Message
      // that its first argument names.
      names.push_back(at(i + 2));
      i = SkipGroup(tokens, i + 1);
      continue;
    }
    // One declaration: its declarators up to its ";", or a definition that
    // ends with a body.
    std::string last;
    bool named = false;
    bool function = false;
    bool ended = false;
    const auto endDeclarator = [&] {
      if (!named && IsName(last)) names.push_back(last);
      last.clear();
      named = false;
      function = false;
    };
    while (i < tokens.size() && !ended) {
      const std::string& t = tokens[i];
      if (t == ";" || t == "}") {
        break;
      } else if (t == ",") {
        endDeclarator();
        ++i;
      } else if (t == "__attribute__" || t == "alignas" || t == "decltype" || t == "noexcept" ||
                 t == "requires" || t == "sizeof" || t == "alignof") {
        ++i;
        if (at(i) == "(") i = SkipGroup(tokens, i);
      } else if (t == "[" && at(i + 1) == "[") {
        i = SkipGroup(tokens, i);
      } else if (t == "operator") {
        names.push_back(OperatorName(tokens, i));
        named = true;
      } else if ((t == "struct" || t == "class" || t == "union" || t == "enum") && !named) {
        const bool scoped = t == "enum" && (at(i + 1) == "class" || at(i + 1) == "struct");
        const bool isEnum = t == "enum";
        const bool isUnion = t == "union";
        i += scoped ? 2 : 1;
        while (at(i) == "[" && at(i + 1) == "[") i = SkipGroup(tokens, i);
        std::string tag;
        if (IsName(at(i))) tag = tokens[i++];
        if (!tag.empty()) names.push_back(tag);
        // Up to the body, if there is one: bases, an enumeration's type.
        std::size_t k = i;
        while (k < tokens.size() && tokens[k] != "{" && tokens[k] != ";" && tokens[k] != "(" &&
               tokens[k] != "=" && tokens[k] != ",") {
          ++k;
        }
        if (at(k) == "{") {
          if (isEnum && !scoped) {
            // Each enumerator stands after the "{" or a ",".
            const std::size_t close = SkipGroup(tokens, k);
            for (std::size_t e = k; e + 1 < close; ++e) {
              if ((tokens[e] == "{" || tokens[e] == ",") && IsName(tokens[e + 1])) {
                names.push_back(tokens[e + 1]);
              }
              if (tokens[e + 1] == "(" || tokens[e + 1] == "[" ||
                  (tokens[e + 1] == "{" && e + 1 != k)) {
                e = SkipGroup(tokens, e + 1) - 2;
              }
            }
            i = close;
          } else if (isUnion && tag.empty()) {
            i = DeclaredNames(tokens, k + 1, names);
          } else {
            i = SkipGroup(tokens, k);
          }
        } else {
          // "struct Tag name;", an elaborated type: the tag is the type.
          last = tag;
        }
        // The declarators that follow, if any, are the declaration's.
        last.clear();
      } else if (t == "<" && !named && IsName(last)) {
        i = SkipGroup(tokens, i);  // template arguments of a type
      } else if (t == "(") {
        if (!named) {
          if (at(i + 1) == "*" || at(i + 1) == "&" || at(i + 1) == "^" ||
              (IsName(at(i + 1)) && at(i + 2) == "::" && at(i + 3) == "*")) {
            // "(*name)(...)": a pointer or reference declarator.
            const std::size_t close = SkipGroup(tokens, i);
            for (std::size_t k = i + 1; k < close; ++k) {
              if (IsName(tokens[k])) names.push_back(tokens[k]);
            }
          } else if (IsName(last)) {
            names.push_back(last);
            function = true;
          }
          named = true;
        }
        i = SkipGroup(tokens, i);
      } else if (t == "{") {
        if (!named && IsName(last)) names.push_back(last);
        const bool body = function;
        named = true;
        i = SkipGroup(tokens, i);
        // A body ends a function's definition.
        if (body) ended = true;
      } else if (t == "[") {
        if (!named && IsName(last)) names.push_back(last);
        named = true;
        i = SkipGroup(tokens, i);
      } else if (t == "=") {
        if (!named && IsName(last)) names.push_back(last);
        named = true;
        // The initializer, up to the next declarator or the end.
        ++i;
        while (i < tokens.size() && tokens[i] != "," && tokens[i] != ";" && tokens[i] != "}") {
          if (tokens[i] == "(" || tokens[i] == "{" || tokens[i] == "[") {
            i = SkipGroup(tokens, i);
          } else {
            ++i;
          }
        }
      } else {
        if (!named) last = t;
        ++i;
      }
    }
    if (!ended) endDeclarator();
    if (at(i) == ";") ++i;
  }
  return i < tokens.size() ? i + 1 : i;
}

// The names declared at namespace level in a file's anonymous namespaces,
// and the macros it defines: in one file both stay in force for the units
// that come after it.
std::set<std::string> AnonymousNames(const std::string& text) {
  const Lexed lexed = Lex(text);
  const std::vector<std::string>& tokens = lexed.tokens;
  std::vector<std::string> names = lexed.macros;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i] == "namespace" && tokens[i + 1] == "{") {
      i = DeclaredNames(tokens, i + 2, names) - 1;
    }
  }
  return {names.begin(), names.end()};
}

// Every identifier of a file, and its operators as OperatorName names them.
std::set<std::string> Identifiers(const std::string& text) {
  const std::vector<std::string> tokens = Lex(text).tokens;
  std::set<std::string> found;
  for (std::size_t i = 0; i < tokens.size();) {
    if (tokens[i] == "operator") {
      found.insert(OperatorName(tokens, i));
    } else {
      if (IsIdentifierStart(tokens[i][0])) found.insert(tokens[i]);
      ++i;
    }
  }
  return found;
}

// ---- Platform guards.

// A unit that belongs to one platform: its body, from the line `line` on,
// is one #if with this condition, closed by the file's last line. Before it
// come only comments and includes.
struct Guard {
  std::string condition;
  std::size_t line = 0;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The directive of a line ("if", "include", "endif"), and after it the rest.
std::string Directive(const std::string& line, std::string* rest = nullptr) {
  const std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  const std::size_t word = line.find_first_not_of(" \t", at + 1);
  if (word == std::string::npos) return "";
  std::size_t end = word;
  while (end < line.size() && IsIdentifierChar(line[end])) ++end;
  if (rest != nullptr) {
    *rest = line.substr(end);
    const std::size_t comment = rest->find("//");
    if (comment != std::string::npos) rest->erase(comment);
    const std::size_t first = rest->find_first_not_of(" \t");
    const std::size_t last = rest->find_last_not_of(" \t");
    *rest = first == std::string::npos ? "" : rest->substr(first, last - first + 1);
  }
  return line.substr(word, end - word);
}

std::optional<Guard> GuardOf(const std::vector<std::string>& lines) {
  std::size_t k = 0;
  for (; k < lines.size(); ++k) {
    const std::size_t at = lines[k].find_first_not_of(" \t");
    if (at == std::string::npos || lines[k].compare(at, 2, "//") == 0) continue;
    if (Directive(lines[k]) != "include") break;
  }
  Guard guard;
  if (k == lines.size() || Directive(lines[k], &guard.condition) != "if") return std::nullopt;
  guard.line = k;
  std::size_t last = lines.size();
  while (last > k && lines[last - 1].find_first_not_of(" \t") == std::string::npos) --last;
  int depth = 0;
  for (std::size_t i = k; i < last; ++i) {
    const std::string directive = Directive(lines[i]);
    if (directive == "if" || directive == "ifdef" || directive == "ifndef") ++depth;
    if (directive == "endif" && --depth == 0) {
      return i + 1 == last ? std::optional<Guard>(guard) : std::nullopt;
    }
  }
  return std::nullopt;
}

// The value of a guard's condition when exactly the names in `defined` are
// defined as 1 and no other: defined(NAME), NAME, 0, 1, !, &&, || and
// parentheses. Anything else stops the generator.
class Condition {
 public:
  Condition(const std::string& text, const std::string& file) : where(file) {
    for (std::size_t i = 0; i < text.size();) {
      if (std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
      } else if (IsIdentifierChar(text[i])) {
        std::size_t end = i;
        while (end < text.size() && IsIdentifierChar(text[end])) ++end;
        tokens.push_back(text.substr(i, end - i));
        i = end;
      } else if (text.compare(i, 2, "&&") == 0 || text.compare(i, 2, "||") == 0) {
        tokens.push_back(text.substr(i, 2));
        i += 2;
      } else if (text[i] == '!' || text[i] == '(' || text[i] == ')') {
        tokens.push_back(std::string(1, text[i++]));
      } else {
        Fail(where + ": cannot read the guard's condition " + text);
      }
    }
    for (const std::string& t : tokens) {
      if (IsIdentifierStart(t[0]) && t != "defined") names.insert(t);
    }
    std::set<std::string> none;
    at = 0;
    Or(none);
    if (at != tokens.size()) Fail(where + ": cannot read the guard's condition " + text);
  }

  bool Holds(const std::set<std::string>& defined) {
    at = 0;
    return Or(defined);
  }

  std::set<std::string> names;

 private:
  const std::string& Next() {
    static const std::string end;
    return at < tokens.size() ? tokens[at] : end;
  }
  void Expect(const std::string& t) {
    if (Next() != t) Fail(where + ": cannot read the guard's condition");
    ++at;
  }
  bool Or(const std::set<std::string>& defined) {
    bool value = And(defined);
    while (Next() == "||") {
      ++at;
      value = And(defined) || value;
    }
    return value;
  }
  bool And(const std::set<std::string>& defined) {
    bool value = Unary(defined);
    while (Next() == "&&") {
      ++at;
      value = Unary(defined) && value;
    }
    return value;
  }
  bool Unary(const std::set<std::string>& defined) {
    const std::string t = Next();
    if (t == "!") {
      ++at;
      return !Unary(defined);
    }
    if (t == "(") {
      ++at;
      const bool value = Or(defined);
      Expect(")");
      return value;
    }
    if (t == "defined") {
      ++at;
      const bool parenthesized = Next() == "(";
      if (parenthesized) ++at;
      const std::string name = Next();
      if (!IsIdentifierStart(name.empty() ? '0' : name[0])) Expect("a name");
      ++at;
      if (parenthesized) Expect(")");
      return defined.count(name) != 0;
    }
    if (t == "0" || t == "1") {
      ++at;
      return t == "1";
    }
    if (!t.empty() && IsIdentifierStart(t[0])) {
      ++at;
      return defined.count(t) != 0;
    }
    Expect("an operand");
    return false;
  }

  std::string where;
  std::vector<std::string> tokens;
  std::size_t at = 0;
};

// ---- Writing the file.

class Writer {
 public:
  explicit Writer(const Manifest& manifest) : m(manifest) {}

  // A translation unit, its local headers inlined once. Those a guarded unit
  // inlines inside its guard are written once for each guard.
  void Unit(const std::string& path) {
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
    std::set<std::string> here = emitted;
    here.insert(guarded.begin(), guarded.end());
    Inline(lines, guard->line, lines.size(), here, {path});
    guarded = here;
  }

  std::ostringstream out;
  // Every file read, for the depfile.
  std::set<std::string> read;

 private:
  void Inline(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
              std::set<std::string>& written, const std::vector<std::string>& chain) {
    for (std::size_t k = from; k < to; ++k) {
      const std::string& line = lines[k];
      std::string rest;
      const std::string directive = Directive(line, &rest);
      if (directive == "pragma" && rest == "once") continue;
      if (directive == "include" && !rest.empty() && rest[0] == '"') {
        Header(m.root + "/" + rest.substr(1, rest.find('"', 1) - 1), written, chain);
        continue;
      }
      out << line << "\n";
    }
  }

  void Header(const std::string& path, std::set<std::string>& written,
              std::vector<std::string> chain) {
    if (written.count(path) != 0) return;
    for (const std::string& p : chain) {
      if (p == path) Fail("the includes of " + path + " form a cycle");
    }
    written.insert(path);
    read.insert(path);
    std::string guard = "CHECKER_SINGLE_SOURCE_" + Relative(m, path);
    for (char& c : guard) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    out << "// -- " << Relative(m, path) << "\n#ifndef " << guard << "\n#define " << guard << "\n";
    const std::vector<std::string> lines = Lines(ReadFile(path));
    chain.push_back(path);
    Inline(lines, 0, lines.size(), written, chain);
    out << "#endif  // " << guard << "\n";
  }

  const Manifest& m;
  // The headers written outside any guard, and those written inside each.
  std::set<std::string> emitted;
  std::map<std::string, std::set<std::string>> emittedUnder;
};

// "NAME=VALUE" or "NAME" as a #define line, kept if the compiler line gives
// the same name.
std::string Definition(const std::string& d) {
  const std::size_t eq = d.find('=');
  const std::string name = d.substr(0, eq);
  const std::string value = eq == std::string::npos ? "" : " " + d.substr(eq + 1);
  return "#ifndef " + name + "\n#define " + name + value + "\n#endif\n";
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

// Refuses every name that one unit declares in its anonymous namespace (or
// as a macro) and that appears anywhere in another unit compiled with it, or
// in a header that unit includes. In one file the two would meet: a call
// could find another overload, a name another entity. A using-directive in
// an anonymous namespace is refused wherever another unit is compiled with
// it. Units of platforms that exclude each other never meet.
void CheckClashes(const Manifest& m) {
  std::map<std::string, std::set<std::string>> anonymousOf;
  std::map<std::string, std::set<std::string>> identifiersOf;
  auto anonymous = [&](const std::string& unit) -> const std::set<std::string>& {
    auto found = anonymousOf.find(unit);
    if (found == anonymousOf.end()) {
      found = anonymousOf.emplace(unit, AnonymousNames(ReadFile(unit))).first;
    }
    return found->second;
  };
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
  if (asked.size() > 16) Fail("the guards ask about too many names");
  const std::vector<std::string> names(asked.begin(), asked.end());
  std::set<std::vector<std::string>> platforms;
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
  std::set<std::string> problems;
  for (const std::vector<std::string>& units : platforms) {
    for (const std::string& unit : units) {
      for (const std::string& other : units) {
        if (other == unit) continue;
        for (const std::string& name : anonymous(unit)) {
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
  // The units without a guard, then those of one platform.
  for (const bool guarded : {false, true}) {
    for (const std::string& unit : m.sources) {
      if (GuardOf(Lines(ReadFile(unit))).has_value() == guarded) w.Unit(unit);
    }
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
