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

bool Kept(const std::string& file) {
  return std::any_of(keptBesideTests.begin(), keptBesideTests.end(),
                     [&file](std::string_view end) { return EndsWith(file, std::string(end)); });
}

// The test's name of a file: NAME for NAME.in, NN for NN; none else.
std::optional<std::string> InputStem(const std::string& file) {
  if (EndsWith(file, ".in")) return file.substr(0, file.size() - 3);
  if (DigitsOnly(file)) return file;
  return std::nullopt;
}

// The test's name of an answer: NAME for NAME.ans, NN for NN.a; none else.
std::optional<std::string> AnswerStem(const std::string& file) {
  if (EndsWith(file, ".ans")) return file.substr(0, file.size() - 4);
  if (EndsWith(file, ".a") && DigitsOnly(file.substr(0, file.size() - 2))) {
    return file.substr(0, file.size() - 2);
  }
  return std::nullopt;
}

bool IsFile(const fs::path& path) {
  // With an error code a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// A name below the folder that is neither a file nor a folder.
struct Other {
  fs::path place;
  NotAFile what;
};

// The files found below one folder, and the folders met again.
struct Listing {
  std::vector<fs::path> files;  // by their places below the folder
  std::vector<Other> others;
  std::vector<FolderAgain> again;
  // Each real folder searched, with the place it was searched at.
  std::vector<std::pair<fs::path, fs::path>> searched;
  // The real folders from the top down to the one being listed, with their
  // places: a link back to one of them would never end.
  std::vector<std::pair<fs::path, fs::path>> ancestors;
  bool tooMany = false;
};

NotAFile What(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo:
      return NotAFile::fifo;
    case fs::file_type::block:
    case fs::file_type::character:
      return NotAFile::device;
    case fs::file_type::socket:
      return NotAFile::socket;
    default:
      return NotAFile::unknown;
  }
}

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
    if (kind) {
      std::error_code link;
      const bool isLink = fs::is_symlink(fs::symlink_status(folder / name, link));
      listing.others.push_back(
          Other{place / name, !link && isLink ? NotAFile::linkToNothing : NotAFile::unknown});
    } else if (fs::is_directory(status)) {
      if (!ListFolder(top, place / name, listing, unlisted)) return false;
    } else if (fs::is_regular_file(status)) {
      listing.files.push_back(place / name);
    } else {
      listing.others.push_back(Other{place / name, What(status.type())});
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

std::optional<Slip> SlipOf(const std::string& file) {
  if (InputStem(file) || AnswerStem(file) || Kept(file)) return std::nullopt;
  std::string lower = file;
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  for (const std::string suffix : {".in", ".ans", ".a"}) {
    for (std::size_t at = lower.find(suffix, 1); at != std::string::npos;
         at = lower.find(suffix, at + 1)) {
      if (suffix == ".a" && !DigitsOnly(file.substr(0, at))) continue;
      const std::size_t after = at + suffix.size();
      if (after == lower.size()) return Slip::capitals;
      const char next = lower[after];
      if ((next < 'a' || next > 'z') && (next < '0' || next > '9')) return Slip::textAfter;
    }
  }
  return std::nullopt;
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

  // Files that belong to the tests, or are kept beside them: never outputs,
  // of a test or without one, should the outputs lie among them.
  std::set<fs::path> ofTests;
  struct Found {
    fs::path place;  // below the tests folder
    bool input = false;
    bool readable = false;
    NotAFile what = NotAFile::unknown;
  };
  // By the test's place without extension: the input or inputs and answers.
  std::map<fs::path, std::vector<Found>> found;
  std::vector<Found> entries;
  for (const fs::path& place : testFiles.files) entries.push_back(Found{place, false, true});
  for (const Other& other : testFiles.others) {
    entries.push_back(Found{other.place, false, false, other.what});
  }
  for (Found& entry : entries) {
    const std::string file = entry.place.filename().string();
    const std::optional<std::string> input = InputStem(file);
    const std::optional<std::string> answer = AnswerStem(file);
    if (input || answer) {
      entry.input = input.has_value();
      found[entry.place.parent_path() / (input ? *input : *answer)].push_back(entry);
    } else if (const std::optional<Slip> slip = SlipOf(file)) {
      pairing.notTests.push_back(NotATest{entry.place.generic_string(), *slip});
    } else if (!Kept(file)) {
      continue;
    }
    ofTests.insert(Spelled(testsFolder / entry.place));
  }
  std::sort(pairing.notTests.begin(), pairing.notTests.end(),
            [](const NotATest& a, const NotATest& b) { return NaturalLess(a.name, b.name); });

  std::set<std::string> places;  // of the tests, without extension
  for (const auto& [at, files] : found) places.insert(at.generic_string());
  std::set<fs::path> claimed;
  for (auto& [at, files] : found) {
    std::sort(files.begin(), files.end(), [](const Found& a, const Found& b) {
      return NaturalLess(a.place.generic_string(), b.place.generic_string());
    });
    FolderTest test;
    test.name = at.generic_string();
    std::vector<const Found*> inputs;
    for (const Found& f : files) {
      if (f.input) inputs.push_back(&f);
    }
    for (const Found& f : files) {
      if (f.input == !inputs.empty()) test.files.push_back(f.place.generic_string());
    }
    if (inputs.empty()) {
      test.fault = TestFault::answerWithoutInput;
      test.answer = testsFolder / files.front().place;
    } else {
      test.input = testsFolder / inputs.front()->place;
      if (inputs.size() > 1) {
        test.fault = TestFault::twoInputs;
      } else if (!inputs.front()->readable) {
        test.fault = TestFault::unreadableInput;
        test.notAFile = inputs.front()->what;
      }
      // The answer of the input's layout, when it is a file.
      const std::string stem = inputs.front()->place.filename().string();
      const fs::path answer =
          testsFolder / at.parent_path() /
          (EndsWith(stem, ".in") ? stem.substr(0, stem.size() - 3) + ".ans" : stem + ".a");
      if (IsFile(answer)) test.answer = answer;
    }
    // Outputs kept beside the tests: a test or an answer is never an output.
    // NAME.out is never also the bare output of a test named NAME.out.
    const std::string name = at.generic_string();
    const bool bareIsAnOut =
        EndsWith(name, ".out") && places.count(name.substr(0, name.size() - 4));
    for (const fs::path& output : {outputsFolder / at, outputsFolder / (at.string() + ".out")}) {
      if (output == outputsFolder / at && bareIsAnOut) continue;
      if (IsFile(output) && ofTests.count(Spelled(output)) == 0) {
        test.outputs.push_back(output);
        claimed.insert(Spelled(output));
      }
    }
    pairing.tests.push_back(std::move(test));
  }
  for (const fs::path& place : outputFiles.files) {
    const fs::path full = Spelled(outputsFolder / place);
    if (claimed.count(full) == 0 && ofTests.count(full) == 0) {
      pairing.outputsWithoutTest.push_back(place.generic_string());
    }
  }
  std::sort(pairing.outputsWithoutTest.begin(), pairing.outputsWithoutTest.end(), NaturalLess);

  // A test's name is no other row's: one that another row has too is the
  // test's first file's place, extension and all, which no other test has.
  std::multiset<std::string> names;
  for (const FolderTest& test : pairing.tests) names.insert(test.name);
  for (const NotATest& slip : pairing.notTests) names.insert(slip.name);
  for (const std::string& orphan : pairing.outputsWithoutTest) names.insert(orphan);
  std::vector<bool> renamed(pairing.tests.size(), false);
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < pairing.tests.size(); ++i) {
      FolderTest& test = pairing.tests[i];
      if (renamed[i] || names.count(test.name) < 2) continue;
      names.erase(names.find(test.name));
      test.name = test.files.front();
      names.insert(test.name);
      renamed[i] = true;
      again = true;
    }
  }
  std::sort(pairing.tests.begin(), pairing.tests.end(),
            [](const FolderTest& a, const FolderTest& b) { return NaturalLess(a.name, b.name); });
  return true;
}

}  // namespace explain
