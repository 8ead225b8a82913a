// explain/folder.cpp
#include "explain/folder.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

namespace explain {
namespace {

namespace fs = std::filesystem;

bool DigitsOnly(const std::string& name) {
  // The test for an empty name is needed because all_of is true of an empty range.
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The text must be longer than the ending, so a file named just .in has no stem and is not taken
  // for a test.
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsFile(const fs::path& path) {
  // With an error code a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Every regular file below the folder, by its place below it; false when a
// folder cannot be listed.
bool ListFiles(const fs::path& folder, std::vector<fs::path>& files, fs::path& unlisted) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    unlisted = folder;
    return false;
  }
  fs::recursive_directory_iterator it(folder, error);
  if (error) {
    unlisted = folder;
    return false;
  }
  for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
    if (error) {
      unlisted = it->path().parent_path();
      return false;
    }
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(fs::relative(it->path(), folder, kind));
  }
  // A failed step can itself turn the iterator into the end one, and the loop then stops as after
  // a full listing; the error tells the two apart.
  if (error) {
    unlisted = folder;
    return false;
  }
  return true;
}

}  // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const bool digitA = a[i] >= '0' && a[i] <= '9';
    const bool digitB = b[j] >= '0' && b[j] <= '9';
    if (digitA && digitB) {
      std::size_t endA = i;
      std::size_t endB = j;
      while (endA < a.size() && a[endA] >= '0' && a[endA] <= '9') ++endA;
      while (endB < b.size() && b[endB] >= '0' && b[endB] <= '9') ++endB;
      std::size_t startA = i;
      std::size_t startB = j;
      while (startA + 1 < endA && a[startA] == '0') ++startA;
      while (startB + 1 < endB && b[startB] == '0') ++startB;
      // Without leading zeros the longer run is the larger number, and runs of equal length
      // compare as text, so no run is converted and none can overflow. For test2 and test10 the
      // lengths are 1 and 2, and test2 comes first.
      if (endA - startA != endB - startB) return endA - startA < endB - startB;
      const int order = a.compare(startA, endA - startA, b, startB, endB - startB);
      if (order != 0) return order < 0;
      // Equal values with different zeros still need an order, or two distinct names would compare
      // as equal: 1 comes before 01.
      if (endA - i != endB - j) return endA - i < endB - j;
      i = endA;
      j = endB;
      continue;
    }
    // Compared as unsigned, so bytes above 127 sort after ASCII whatever the sign of char.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

bool PairFolders(const fs::path& testsFolder, const fs::path& outputsFolder, Pairing& pairing,
                 fs::path& unlisted) {
  std::vector<fs::path> testFiles;
  if (!ListFiles(testsFolder, testFiles, unlisted)) return false;
  std::vector<fs::path> outputFiles;
  if (!ListFiles(outputsFolder, outputFiles, unlisted)) return false;

  // Files that belong to the tests: never outputs without a test, should the
  // outputs lie among them.
  std::set<fs::path> ofTests;
  std::set<fs::path> claimed;
  for (const fs::path& place : testFiles) {
    const std::string file = place.filename().string();
    std::string stem;
    std::string answerName;
    if (EndsWith(file, ".in")) {
      stem = file.substr(0, file.size() - 3);
      answerName = stem + ".ans";
    } else if (DigitsOnly(file)) {
      stem = file;
      answerName = stem + ".a";
    } else {
      continue;
    }
    FolderTest test;
    const fs::path at = place.parent_path() / stem;
    test.name = at.generic_string();
    test.input = testsFolder / place;
    // Made absolute and normalised so that one file compares equal whether it was reached through
    // the tests folder or the outputs folder.
    ofTests.insert(fs::absolute(test.input).lexically_normal());
    if (IsFile(testsFolder / place.parent_path() / answerName)) {
      test.answer = testsFolder / place.parent_path() / answerName;
      ofTests.insert(fs::absolute(*test.answer).lexically_normal());
    }
    // The extension is added to the text, not replaced on the path: a test named 1.2 looks for
    // 1.2.out, where a replacement would give 1.out. When both files exist both are kept, .out
    // first.
    for (const fs::path& output : {outputsFolder / (at.string() + ".out"), outputsFolder / at}) {
      // Outputs kept beside the tests: a test is never its own output.
      if (IsFile(output) &&
          fs::absolute(output).lexically_normal() != fs::absolute(test.input).lexically_normal()) {
        test.outputs.push_back(output);
        claimed.insert(fs::absolute(output).lexically_normal());
      }
    }
    pairing.tests.push_back(std::move(test));
  }
  // A directory is listed in no set order, so the sorting is what makes the result repeatable.
  std::sort(pairing.tests.begin(), pairing.tests.end(),
            [](const FolderTest& a, const FolderTest& b) { return NaturalLess(a.name, b.name); });
  for (const fs::path& place : outputFiles) {
    const fs::path full = fs::absolute(outputsFolder / place).lexically_normal();
    // The second condition matters when the outputs folder holds the tests as well: inputs and
    // answers are then listed among the outputs and must not be reported.
    if (claimed.count(full) == 0 && ofTests.count(full) == 0) {
      pairing.outputsWithoutTest.push_back(place.generic_string());
    }
  }
  std::sort(pairing.outputsWithoutTest.begin(), pairing.outputsWithoutTest.end(), NaturalLess);
  return true;
}

}  // namespace explain
