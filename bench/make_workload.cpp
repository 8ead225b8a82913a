// bench/make_workload.cpp: writes one benchmark workload, the three files of
// a checker run, into a directory:
//
//   make_workload <kind> <size> <directory>
//
// kind   size                          files and the verdict they must get
// tiny   (ignored)                     a 3-vertex path, answered right: accepted
// blanks bytes of blanks after "YES"   a triangle, "YES", then space, TAB, CR
//                                      and LF mixed: accepted
// junk   bytes of junk after the answer a 3-vertex path, answered right, then
//                                      printable junk: presentation error
// edges  edge pairs                    100 vertices, odd joined to even, then
//                                      the odd vertices: accepted
// lines  bytes of edge lines           100 vertices, the line "1 2" again
//                                      and again, answered "YES": wrong answer
// folder tests                         a Kattis folder for checker-explain:
//                                      tests/NNNN.in (100 vertices, 300 edges)
//                                      with NNNN.ans, outputs/NNNN.out; the
//                                      even tests accepted, the odd ones not
// failing tests                        the same, no test accepted
//
// Big files are written a mebibyte at a time from one repeated block.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t blockSize = 1 << 20;

// A fixed sequence, so that every run of the benchmark reads the same bytes.
struct Random {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
};

bool WriteFile(const std::string& path, std::string_view head, const std::string& block,
               std::uint64_t bodySize) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
  while (ok && bodySize > 0) {
    const std::size_t n =
        bodySize < block.size() ? static_cast<std::size_t>(bodySize) : block.size();
    ok = std::fwrite(block.data(), 1, n, file) == n;
    bodySize -= n;
  }
  return std::fclose(file) == 0 && ok;
}

std::string Blanks(Random& random) {
  constexpr char blanks[] = {' ', '\t', '\r', '\n'};
  std::string block(blockSize, ' ');
  for (char& c : block) c = blanks[random.Next() % 4];
  return block;
}

// Letters, digits, punctuation and some blanks; never a byte 26, and the
// first byte is not a blank.
std::string Junk(Random& random) {
  std::string block(blockSize, 'x');
  for (std::size_t i = 1; i < block.size(); ++i) {
    const auto r = random.Next() % 100;
    block[i] = r < 10 ? ' ' : r < 12 ? '\n' : static_cast<char>('!' + r % 94);
  }
  return block;
}

// Edge pairs joining a random odd vertex to a random even one: every pair is
// between the two sides of one component of 50 and 50 vertices.
std::string Edges(Random& random, std::uint64_t pairs) {
  std::string text = "100\n";
  text.reserve(static_cast<std::size_t>(pairs) * 7 + 8);
  for (std::uint64_t i = 0; i < pairs; ++i) {
    const auto odd = 1 + 2 * (random.Next() % 50);
    const auto even = 2 + 2 * (random.Next() % 50);
    // Both orders, and all kinds of separators between pairs.
    const bool swap = (random.Next() & 1) != 0;
    text += std::to_string(swap ? even : odd);
    text += ' ';
    text += std::to_string(swap ? odd : even);
    text += (i % 8 == 7) ? '\n' : ' ';
  }
  return text;
}

// One test of the folder: 100 vertices on two random sides, 300 distinct
// edges between them (in a test of kind 3, one more that closes a
// triangle), and the output a kind calls for: 0 and 2 right, 1 the count one
// short, 3 NO for an odd cycle, 5 one vertex moved to the other side, 7 YES
// for a two-coloured graph.
void FolderTest(Random& random, int kind, std::string& input, std::string& output) {
  constexpr int n = 100;
  int side[n + 1];
  for (int v = 1; v <= n; ++v) side[v] = static_cast<int>(random.Next() & 1);
  std::vector<std::vector<int>> neighbours(n + 1);
  std::vector<std::uint8_t> joined((n + 1) * (n + 1), 0);
  input = "100\n";
  const auto join = [&](int a, int b) {
    joined[a * (n + 1) + b] = joined[b * (n + 1) + a] = 1;
    neighbours[a].push_back(b);
    neighbours[b].push_back(a);
    input += std::to_string(a) + ' ' + std::to_string(b) + '\n';
  };
  for (int count = 0; count < 300;) {
    const int a = 1 + static_cast<int>(random.Next() % n);
    const int b = 1 + static_cast<int>(random.Next() % n);
    if (side[a] == side[b] || joined[a * (n + 1) + b] != 0) continue;
    join(a, b);
    ++count;
  }
  if (kind == 3) {
    // Two neighbours of one vertex joined: a triangle.
    for (int v = 1; v <= n; ++v) {
      const auto& next = neighbours[v];
      if (next.size() >= 2 && joined[next[0] * (n + 1) + next[1]] == 0) {
        join(next[0], next[1]);
        break;
      }
    }
    output = "NO\n0\n";
    return;
  }
  if (kind == 7) {
    output = "YES\n";
    return;
  }
  // Each component's larger side.
  std::vector<int> component(n + 1, 0);
  std::vector<int> chosen;
  for (int s = 1, c = 0; s <= n; ++s) {
    if (component[s] != 0) continue;
    std::vector<int> members{s};
    component[s] = ++c;
    for (std::size_t i = 0; i < members.size(); ++i) {
      for (const int u : neighbours[members[i]]) {
        if (component[u] == 0) {
          component[u] = c;
          members.push_back(u);
        }
      }
    }
    std::size_t ones = 0;
    for (const int v : members) ones += static_cast<std::size_t>(side[v]);
    const int larger = ones * 2 > members.size() ? 1 : 0;
    for (const int v : members) {
      if (side[v] == larger) chosen.push_back(v);
    }
  }
  std::sort(chosen.begin(), chosen.end());
  if (kind == 1) chosen.pop_back();
  if (kind == 5) {
    // The first listed vertex with a neighbour gives way to that neighbour,
    // on the other side of its component.
    for (int& v : chosen) {
      if (!neighbours[v].empty()) {
        v = neighbours[v][0];
        break;
      }
    }
  }
  output = "NO\n" + std::to_string(chosen.size()) + "\n";
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    output += std::to_string(chosen[i]) + (i + 1 < chosen.size() ? " " : "\n");
  }
}

bool Folder(const std::string& directory, std::uint64_t tests, bool allFailing) {
  Random random;
  std::string input;
  std::string output;
  for (std::uint64_t t = 0; t < tests; ++t) {
    char name[24];
    std::snprintf(name, sizeof name, "%04llu", static_cast<unsigned long long>(t + 1));
    // Kinds 1, 3, 5 and 7 are not accepted.
    const int kind = allFailing ? static_cast<int>(t % 4 * 2 + 1) : static_cast<int>(t % 8);
    FolderTest(random, kind, input, output);
    const bool ok = WriteFile(directory + "/tests/" + name + ".in", input, "", 0) &&
                    WriteFile(directory + "/tests/" + name + ".ans", "", "", 0) &&
                    WriteFile(directory + "/outputs/" + name + ".out", output, "", 0);
    if (!ok) return false;
  }
  return true;
}

int Usage() {
  std::fputs(
      "usage: make_workload tiny|blanks|junk|edges|lines|folder|failing <size> <directory>\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string_view kind = argv[1];
  char* end = nullptr;
  const std::uint64_t size = std::strtoull(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0') return Usage();
  const std::string directory = argv[3];
  const std::string input = directory + "/in.txt";
  const std::string output = directory + "/out.txt";
  const std::string path = "3\n1 2\n2 3\n";
  const std::string pathAnswer = "NO\n2\n1 3\n";
  Random random;

  if (kind == "folder" || kind == "failing") {
    // The folders tests and outputs must be there.
    if (Folder(directory, size, kind == "failing")) return 0;
    std::fprintf(stderr, "make_workload: cannot write the files in %s\n", directory.c_str());
    return 1;
  }
  bool ok = WriteFile(directory + "/ans.txt", "", "", 0);
  if (kind == "tiny") {
    ok = ok && WriteFile(input, path, "", 0) && WriteFile(output, pathAnswer, "", 0);
  } else if (kind == "blanks") {
    ok = ok && WriteFile(input, "3\n1 2\n2 3\n3 1\n", "", 0) &&
         WriteFile(output, "YES\n", Blanks(random), size);
  } else if (kind == "junk") {
    ok = ok && WriteFile(input, path, "", 0) && WriteFile(output, pathAnswer, Junk(random), size);
  } else if (kind == "edges") {
    std::string odd = "NO\n50\n";
    for (int v = 1; v < 100; v += 2) odd += std::to_string(v) + (v < 99 ? " " : "\n");
    ok = ok && WriteFile(input, Edges(random, size), "", 0) && WriteFile(output, odd, "", 0);
  } else if (kind == "lines") {
    std::string lines;
    while (lines.size() < blockSize) lines += "1 2\n";
    ok = ok && WriteFile(input, "100\n", lines, size / 4 * 4) && WriteFile(output, "YES\n", "", 0);
  } else {
    return Usage();
  }
  if (!ok) {
    std::fprintf(stderr, "make_workload: cannot write the files in %s\n", directory.c_str());
    return 1;
  }
  return 0;
}
