// fuzz/make_seeds.cpp: writes the fuzz targets' seeds from the examples, in
// the layout the targets read (fuzz/layout.h):
//   <seeds>/integer_syntax_fuzz/<example>-<file>      ReadInt32 on the output's reader
//   <seeds>/integer_syntax_fuzz/<example>-<file>-int  ReadInt16 on the input's reader
//     for the example's input.txt and output.txt, whole buffers;
//   <seeds>/whole_run_fuzz/<example>-00, -01           the example as a whole run,
//     in console mode and in result-file mode, with the classic report;
//   <seeds>/whole_run_fuzz/<example>-00-report<n>, ... the same with each other
//     program's report and start-up.
// Every seed is read back and must give the case it was written from.
//
//   make_seeds <examples directory> <seeds directory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/layout.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Store(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "make_seeds: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

bool Seed(const fs::path& path, const fuzz_layout::IntegerSyntaxCase& c) {
  const std::string data = fuzz_layout::WriteIntegerSyntax(c);
  if (fuzz_layout::ReadIntegerSyntax(data) != c) {
    std::fprintf(stderr, "make_seeds: %s does not read back as written\n", path.c_str());
    return false;
  }
  return Store(path, data);
}

bool Seed(const fs::path& path, const fuzz_layout::WholeRunCase& c) {
  const std::string data = fuzz_layout::WriteWholeRun(c);
  if (fuzz_layout::ReadWholeRun(data) != c) {
    std::fprintf(stderr, "make_seeds: %s does not read back as written\n", path.c_str());
    return false;
  }
  return Store(path, data);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds <examples directory> <seeds directory>\n");
    return 2;
  }
  const fs::path examples = argv[1];
  const fs::path integers = fs::path(argv[2]) / "integer_syntax_fuzz";
  const fs::path wholeRuns = fs::path(argv[2]) / "whole_run_fuzz";
  std::error_code error;
  fs::create_directories(integers, error);
  fs::create_directories(wholeRuns, error);

  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(examples, error)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  if (error || folders.empty()) {
    std::fprintf(stderr, "make_seeds: no examples in %s\n", examples.c_str());
    return 1;
  }

  int seeds = 0;
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    const std::optional<std::string> input = Load(folder / "input.txt");
    const std::optional<std::string> output = Load(folder / "output.txt");
    if (!input || !output) {
      std::fprintf(stderr, "make_seeds: %s lacks input.txt or output.txt\n", folder.c_str());
      return 1;
    }
    for (const auto& [file, bytes] : {std::pair{"input", *input}, std::pair{"output", *output}}) {
      fuzz_layout::IntegerSyntaxCase c;
      c.bytes = bytes;
      if (!Seed(integers / (name + "-" + file), c)) return 1;
      c.sixteenBits = true;
      c.onInput = true;
      if (!Seed(integers / (name + "-" + file + "-int"), c)) return 1;
      seeds += 2;
    }
    for (unsigned report = 0; report < fuzz_layout::wholeRunProgramCount; ++report) {
      for (const bool resultFile : {false, true}) {
        fuzz_layout::WholeRunCase c;
        c.resultFile = resultFile;
        c.program = fuzz_layout::wholeRunPrograms[report].program;
        c.xml = fuzz_layout::wholeRunPrograms[report].xml;
        c.input = *input;
        c.output = *output;
        const std::string suffix = std::string(resultFile ? "-01" : "-00") +
                                   (report == 0 ? "" : "-report" + std::to_string(report));
        if (!Seed(wholeRuns / (name + suffix), c)) return 1;
        ++seeds;
        // A file the system cannot open, and a written file that is one
        // read, each in one role.
        for (unsigned role = 1; role <= 3; ++role) {
          fuzz_layout::WholeRunCase faulty = c;
          faulty.openFault = role;
          if (!Seed(wholeRuns / (name + suffix + "-open" + std::to_string(role)), faulty)) return 1;
          fuzz_layout::WholeRunCase aliased = c;
          aliased.writtenIs = role;
          if (!Seed(wholeRuns / (name + suffix + "-alias" + std::to_string(role)), aliased)) {
            return 1;
          }
          seeds += 2;
        }
      }
    }
  }
  std::printf("make_seeds: %d seeds from %zu examples\n", seeds, folders.size());
  return 0;
}
