// tools/single_source/manifest.h: what the generator is given, and how it
// refuses. The manifest (written by cmake/single_source.cmake) has one entry
// a line:
//   root DIR          where "folder/file.h" includes are found
//   prologue FILE     copied first, verbatim
//   define NAME[=V]   a definition the build passes on the command line
//   source FILE       a translation unit
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace single_source {

struct Manifest {
  std::string root;
  std::vector<std::string> prologues;
  std::vector<std::string> definitions;
  std::vector<std::string> sources;
};

// Why the generator writes no file; main says it and exits with 1.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& text);

// The whole of a file; a file that cannot be read is refused.
std::string ReadFile(const std::string& path);

Manifest ReadManifest(const std::string& path);

// A path below the manifest's root as "folder/file", any other as it is.
std::string Relative(const Manifest& m, const std::string& path);

}  // namespace single_source
