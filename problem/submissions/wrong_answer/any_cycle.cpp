// Wrong: answers YES for any cycle, of even length too (a search that meets
// a vertex seen before, other than the one it came from, stops there).
#include <iostream>
#include <vector>

namespace {

std::vector<std::vector<int>> neighbours;
std::vector<int> colour;

// Colours v and what it reaches; true when a cycle is closed.
bool Visit(int v, int parent, int side, std::vector<int>& component) {
  colour[static_cast<std::size_t>(v)] = side;
  component.push_back(v);
  for (const int w : neighbours[static_cast<std::size_t>(v)]) {
    if (w == parent) continue;
    if (colour[static_cast<std::size_t>(w)] >= 0) return true;
    if (Visit(w, v, 1 - side, component)) return true;
  }
  return false;
}

}  // namespace

int main() {
  int vertexCount = 0;
  if (!(std::cin >> vertexCount)) return 0;
  const auto size = static_cast<std::size_t>(vertexCount) + 1;
  neighbours.assign(size, {});
  colour.assign(size, -1);
  int a = 0;
  int b = 0;
  while (std::cin >> a >> b) {
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    if (a != b) neighbours[static_cast<std::size_t>(b)].push_back(a);
  }
  std::vector<int> listed;
  for (int start = 1; start <= vertexCount; ++start) {
    if (colour[static_cast<std::size_t>(start)] >= 0) continue;
    std::vector<int> component;
    if (Visit(start, 0, 0, component)) {
      std::cout << "YES\n";
      return 0;
    }
    int ones = 0;
    for (const int v : component) ones += colour[static_cast<std::size_t>(v)];
    const int larger = 2 * ones > static_cast<int>(component.size()) ? 1 : 0;
    for (const int v : component) {
      if (colour[static_cast<std::size_t>(v)] == larger) listed.push_back(v);
    }
  }
  std::cout << "NO\n" << listed.size() << "\n";
  for (const int v : listed) std::cout << v << " ";
  std::cout << "\n";
}
