// explain/folder.h: the tests of a folder paired with their outputs.
//
// Tests are found in the folder and every folder below it, linked folders
// followed: NAME.in, with NAME.ans beside it when there is one, or a file
// named by digits alone, NN, with NN.a. A test is its place without the
// extension: where two files name one place (NN and NN.in), that is a fault
// of the folder, one test that is not judged. An input that is no file (a
// link to nothing, a FIFO, a device) and an answer without an input are
// tests that cannot be judged too: nothing that looks like a test is left
// out. A file that looks like a slip for a test's name (05.IN, 05.in~) is
// listed as not a test; the files a package keeps beside its tests on
// purpose are not.
//
// A test's output is NAME.out or NAME at the same place below the outputs
// folder, and no file is the output of two tests: NAME.out is its test's
// before it is the bare output of a test named NAME.out. Every file of the
// outputs folder that is neither a test's output nor a file of the tests is
// an output without a test. Every name is the place as found below its
// folder, links not resolved: a linked test is a test of its own, read
// through its link. Each real folder is searched once, so that a folder
// linking back to one above it ends the search there.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace explain {

// The endings of the files a problem package keeps beside its tests on
// purpose (statements' and downloads' copies of a test, interactions,
// settings, pictures), as the BAPC tools list them: never a slip for a
// test's name, nor an output when the outputs lie among the tests.
constexpr std::array<std::string_view, 10> keptBesideTests = {
    ".in.statement", ".ans.statement", ".in.download", ".ans.download", ".interaction",
    ".yaml",         ".png",           ".jpg",         ".svg",          ".pdf",
};

// Why a test cannot be judged: a fault of the folder, not of an answer.
enum class TestFault : std::uint8_t {
  none,
  unreadableInput,     // the input is no file that can be read
  answerWithoutInput,  // NAME.ans or NN.a, and no input of that name
  twoInputs,           // NN and NN.in in one folder: two files name the test
};

// What an input that is no file is.
enum class NotAFile : std::uint8_t {
  linkToNothing,  // a link that leads to no file: dangling, or a loop
  fifo,
  device,
  socket,
  unknown,  // the system does not tell
};

struct FolderTest {
  // The place below the tests folder, without the extension, "/" between
  // folders: "data/secret/1", "01"; no other row has it. A test whose name
  // a file that is not a test has too (05.IN beside 05.IN.in) is named by
  // its input's place, extension and all.
  std::string name;
  TestFault fault = TestFault::none;
  NotAFile notAFile = NotAFile::unknown;  // for unreadableInput
  std::filesystem::path input;  // the first of them for twoInputs; none for an answer alone
  std::optional<std::filesystem::path> answer;
  // The places below the tests folder of the files that make the test, in
  // the order of their names: its input, both inputs, or the answers alone.
  std::vector<std::string> files;
  // No output, one, or two that both claim the test, in the order of their
  // names.
  std::vector<std::filesystem::path> outputs;
};

// How a file's name looks like a slip for a test's.
enum class Slip : std::uint8_t {
  capitals,   // 05.IN, 05.In, 05.ANS, 01.A
  textAfter,  // 05.in.txt, 05.in~, 05.ans.bak, 01.a~
};

// A file of the tests folder that is no test, though its name looks like a
// slip for one.
struct NotATest {
  std::string name;  // its place below the tests folder, "/" between folders
  Slip slip = Slip::capitals;
};

// A folder met again through a link back to a folder above it, and not
// searched again.
struct FolderAgain {
  std::string name;    // its place as found, "/" between folders
  std::string sameAs;  // the place it was searched at, "." for the top
};

struct Pairing {
  // In the order of their names, numbers by value: the tests found, those
  // that cannot be judged among them.
  std::vector<FolderTest> tests;
  std::vector<NotATest> notTests;  // in the order of their names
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

// Whether a file's name, not a test's nor an answer's, looks like a slip
// for one: NAME.in, NAME.ans or NN.a with capitals in the suffix, or with
// text after it that starts with no letter or digit; a name with a kept
// ending never does.
std::optional<Slip> SlipOf(const std::string& file);

}  // namespace explain
