// explain/folder.h: the tests of a folder paired with their outputs.
//
// Tests are found in the folder and every folder below it: NAME.in, with
// NAME.ans beside it when there is one, or a file named by digits alone, NN,
// with NN.a. A test's output is NAME.out or NAME at the same place below the
// outputs folder. Every file of the outputs folder that is neither a test's
// output nor a test or answer itself is an output without a test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace explain {

struct FolderTest {
  // The place below the tests folder, without the extension, "/" between
  // folders: "data/secret/1", "01".
  std::string name;
  std::filesystem::path input;
  std::optional<std::filesystem::path> answer;
  // No output, one, or two that both claim the test.
  std::vector<std::filesystem::path> outputs;
};

struct Pairing {
  std::vector<FolderTest> tests;  // in the order of their names, numbers by value
  std::vector<std::string> outputsWithoutTest;
};

// False, with the folder that could not be listed, when a folder cannot be
// listed.
bool PairFolders(const std::filesystem::path& testsFolder,
                 const std::filesystem::path& outputsFolder, Pairing& pairing,
                 std::filesystem::path& unlisted);

// Less for names, comparing runs of digits by their value.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace explain
