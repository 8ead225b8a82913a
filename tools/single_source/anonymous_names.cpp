// tools/single_source/anonymous_names.cpp: the names of anonymous
// namespaces, read from a file's tokens (tools/single_source/lex.h).
#include "tools/single_source/anonymous_names.h"

#include <vector>

#include "tools/single_source/lex.h"

namespace single_source {
namespace {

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

std::size_t DeclaredNames(const std::vector<std::string>& tokens, std::size_t i,
                          std::vector<std::string>& names);

// The names that a class, union or enumeration declares at the level where
// it stands, from tokens[i] ("struct", "class", "union" or "enum"): its tag,
// the enumerators of an enumeration without a scope and the members of a
// union without a name. Returns the index after its body, or after its tag
// where it has no body.
std::size_t TagNames(const std::vector<std::string>& tokens, std::size_t i,
                     std::vector<std::string>& names) {
  const auto at = [&](std::size_t k) -> const std::string& {
    static const std::string none;
    return k < tokens.size() ? tokens[k] : none;
  };
  const std::string& t = tokens[i];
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
  if (at(k) != "{") return i;
  if (isEnum && !scoped) {
    // Each enumerator stands after the "{" or a ",".
    const std::size_t close = SkipGroup(tokens, k);
    for (std::size_t e = k; e + 1 < close; ++e) {
      if ((tokens[e] == "{" || tokens[e] == ",") && IsName(tokens[e + 1])) {
        names.push_back(tokens[e + 1]);
      }
      if (tokens[e + 1] == "(" || tokens[e + 1] == "[" || (tokens[e + 1] == "{" && e + 1 != k)) {
        e = SkipGroup(tokens, e + 1) - 2;
      }
    }
    return close;
  }
  if (isUnion && tag.empty()) return DeclaredNames(tokens, k + 1, names);
  return SkipGroup(tokens, k);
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
        i = TagNames(tokens, i, names);
        // The declarators that follow, if any, are the declaration's: in
        // "struct Tag name;" the tag is the type.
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

}  // namespace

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

}  // namespace single_source
