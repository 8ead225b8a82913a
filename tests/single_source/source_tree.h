// tests/single_source/source_tree.h: a folder of small sources in a temporary
// directory, and a manifest of some of its units, for the generator's parts
// that read files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/single_source/manifest.h"

class SourceTree {
 public:
  SourceTree() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "single-source-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    root = pattern;
  }
  ~SourceTree() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  SourceTree(const SourceTree&) = delete;
  SourceTree& operator=(const SourceTree&) = delete;

  // `name` is relative to the root, as "folder/file.h" includes name it.
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Path(const std::string& name) const { return root + "/" + name; }

  single_source::Manifest ManifestOf(const std::vector<std::string>& units) const {
    single_source::Manifest m;
    m.root = root;
    for (const std::string& unit : units) m.sources.push_back(Path(unit));
    return m;
  }

  std::string root;
};
