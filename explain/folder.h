// explain/folder.h: the tests of a folder paired with their outputs.
//
// Tests are found in the folder and every folder below it, linked folders
// followed: NAME.in, with NAME.ans beside it when there is one, or a file
// named by digits alone, NN, with NN.a. A test's output is NAME.out or NAME
// at the same place below the outputs folder. Every file of the outputs
// folder that is neither a test's output nor a test or answer itself is an
// output without a test. Every name is the place as found below its folder,
// links not resolved: a linked test is a test of its own, read through its
// link. Each real folder is searched once, so that a folder linking back to
// one above it ends the search there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace explain {

struct FolderTest {
  // The place below the tests folder, without the extension, "/" between
  // folders: "data/secret/1", "01". Where NN and NN.in lie in one folder,
  // each is named with its file's name: "08", "08.in".
  std::string name;
  std::filesystem::path input;
  std::optional<std::filesystem::path> answer;
  // No output, one, or two that both claim the test, in the order of their
  // names.
  std::vector<std::filesystem::path> outputs;
};

// A folder met again through a link back to a folder above it, and not
// searched again.
struct FolderAgain {
  std::string name;    // its place as found, "/" between folders
  std::string sameAs;  // the place it was searched at, "." for the top
};

struct Pairing {
  std::vector<FolderTest> tests;  // in the order of their names, numbers by value
  std::vector<std::string> outputsWithoutTest;
  // Below the tests folder, then below the outputs folder.
  std::vector<FolderAgain> testFoldersAgain;
  std::vector<FolderAgain> outputFoldersAgain;
  // Where every folder searched really is, links resolved.
  std::vector<std::filesystem::path> searched;
  // The search stopped at its most folders, links followed.
  bool tooManyFolders = false;
};

// The most folders searched below the tests folder, and again below the
// outputs folder, links followed.
constexpr std::size_t mostFoldersSearched = 10000;

// False, with the folder that could not be listed (the top folder or the
// one below it), when a folder cannot be listed; false, with the top
// folder and tooManyFolders, when more than mostFoldersSearched are below it.
bool PairFolders(const std::filesystem::path& testsFolder,
                 const std::filesystem::path& outputsFolder, Pairing& pairing,
                 std::filesystem::path& unlisted);

// Less for names, comparing runs of digits by their value.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace explain
