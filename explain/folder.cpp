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
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The files found below one folder, and the folders met again.
struct Listing {
  std::vector<fs::path> files;  // by their places below the folder
  std::vector<FolderAgain> again;
  // Each real folder searched, with the place it was searched at.
  std::vector<std::pair<fs::path, fs::path>> searched;
  // The real folders from the top down to the one being listed, with their
  // places: a link back to one of them would never end.
  std::vector<std::pair<fs::path, fs::path>> ancestors;
  bool tooMany = false;
};

std::string PlaceName(const fs::path& place) {
  return place.empty() ? std::string(".") : place.generic_string();
}

// Lists the folder at the place below the top, then every folder below it
// in the order of their names, links followed. A folder reached again by a
// link to another place holds tests of their own there, as a linked file is
// a test of its own; a link back to a folder above it is met again and not
// searched, so that the search ends. False, with the folder, when one cannot
// be listed or there are more than mostFoldersSearched: links that fan out
// to one folder from many places could otherwise multiply the search.
bool ListFolder(const fs::path& top, const fs::path& place, Listing& listing, fs::path& unlisted) {
  const fs::path folder = place.empty() ? top : top / place;
  std::error_code error;
  const fs::path real = fs::canonical(folder, error);
  if (error || !fs::is_directory(real, error)) {
    unlisted = folder;
    return false;
  }
  for (const auto& [above, at] : listing.ancestors) {
    if (above == real) {
      listing.again.push_back(FolderAgain{PlaceName(place), PlaceName(at)});
      return true;
    }
  }
  if (listing.searched.size() == mostFoldersSearched) {
    listing.tooMany = true;
    unlisted = top;
    return false;
  }
  listing.searched.emplace_back(real, place);
  listing.ancestors.emplace_back(real, place);
  std::vector<std::string> names;
  fs::directory_iterator it(folder, error);
  for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  if (error) {
    unlisted = folder;
    return false;
  }
  std::sort(names.begin(), names.end(), NaturalLess);
  for (const std::string& name : names) {
    std::error_code kind;
    const fs::file_status status = fs::status(folder / name, kind);
    if (kind) continue;  // a link to nothing: no file and no folder
    if (fs::is_directory(status)) {
      if (!ListFolder(top, place / name, listing, unlisted)) return false;
    } else if (fs::is_regular_file(status)) {
      listing.files.push_back(place / name);
    }
  }
  listing.ancestors.pop_back();
  return true;
}

// A path's own spelling, made absolute without resolving links: the key by
// which the files found are told apart.
fs::path Spelled(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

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
      if (endA - startA != endB - startB) return endA - startA < endB - startB;
      const int order = a.compare(startA, endA - startA, b, startB, endB - startB);
      if (order != 0) return order < 0;
      if (endA - i != endB - j) return endA - i < endB - j;
      i = endA;
      j = endB;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

bool PairFolders(const fs::path& testsFolder, const fs::path& outputsFolder, Pairing& pairing,
                 fs::path& unlisted) {
  Listing testFiles;
  Listing outputFiles;
  if (!ListFolder(testsFolder, {}, testFiles, unlisted) ||
      !ListFolder(outputsFolder, {}, outputFiles, unlisted)) {
    pairing.tooManyFolders = testFiles.tooMany || outputFiles.tooMany;
    return false;
  }
  pairing.testFoldersAgain = testFiles.again;
  pairing.outputFoldersAgain = outputFiles.again;
  for (const Listing* listing : {&testFiles, &outputFiles}) {
    for (const auto& searched : listing->searched) pairing.searched.push_back(searched.first);
  }

  // Files that belong to the tests: never outputs, of a test or without one,
  // should the outputs lie among them.
  std::set<fs::path> ofTests;
  struct Found {
    fs::path place;  // of the input, below the tests folder
    std::string stem;
    std::string answerName;
  };
  std::vector<Found> found;
  for (const fs::path& place : testFiles.files) {
    const std::string file = place.filename().string();
    if (EndsWith(file, ".in")) {
      const std::string stem = file.substr(0, file.size() - 3);
      found.push_back(Found{place, stem, stem + ".ans"});
    } else if (DigitsOnly(file)) {
      found.push_back(Found{place, file, file + ".a"});
    } else {
      continue;
    }
    ofTests.insert(Spelled(testsFolder / place));
    const fs::path answer = testsFolder / place.parent_path() / found.back().answerName;
    if (IsFile(answer)) ofTests.insert(Spelled(answer));
  }

  std::map<fs::path, int> testsAt;  // how many tests share a place without extension
  for (const Found& f : found) ++testsAt[f.place.parent_path() / f.stem];
  std::set<fs::path> claimed;
  for (const Found& f : found) {
    FolderTest test;
    const fs::path at = f.place.parent_path() / f.stem;
    // NN and NN.in in one folder: each by its file's name.
    test.name = testsAt[at] > 1 ? f.place.generic_string() : at.generic_string();
    test.input = testsFolder / f.place;
    if (IsFile(testsFolder / f.place.parent_path() / f.answerName)) {
      test.answer = testsFolder / f.place.parent_path() / f.answerName;
    }
    // Outputs kept beside the tests: a test or an answer is never an output.
    for (const fs::path& output : {outputsFolder / at, outputsFolder / (at.string() + ".out")}) {
      if (IsFile(output) && ofTests.count(Spelled(output)) == 0) {
        test.outputs.push_back(output);
        claimed.insert(Spelled(output));
      }
    }
    pairing.tests.push_back(std::move(test));
  }
  std::sort(pairing.tests.begin(), pairing.tests.end(),
            [](const FolderTest& a, const FolderTest& b) { return NaturalLess(a.name, b.name); });
  for (const fs::path& place : outputFiles.files) {
    const fs::path full = Spelled(outputsFolder / place);
    if (claimed.count(full) == 0 && ofTests.count(full) == 0) {
      pairing.outputsWithoutTest.push_back(place.generic_string());
    }
  }
  std::sort(pairing.outputsWithoutTest.begin(), pairing.outputsWithoutTest.end(), NaturalLess);
  return true;
}

}  // namespace explain
