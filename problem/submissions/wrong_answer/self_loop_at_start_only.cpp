// Wrong: keeps self-loops apart from the other edges and looks for one only
// on the vertex where the search of a component starts (its lowest vertex),
// so a self-loop on any other vertex of a component is missed.
#include <iostream>
#include <vector>

int main() {
  int vertexCount = 0;
  if (!(std::cin >> vertexCount)) return 0;
  const auto size = static_cast<std::size_t>(vertexCount) + 1;
  std::vector<std::vector<int>> neighbours(size);
  std::vector<bool> selfLoop(size, false);
  int a = 0;
  int b = 0;
  while (std::cin >> a >> b) {
    if (a == b) {
      selfLoop[static_cast<std::size_t>(a)] = true;
      continue;
    }
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
  }
  bool conflict = false;
  std::vector<int> colour(size, -1);
  std::vector<int> listed;
  for (int start = 1; start <= vertexCount && !conflict; ++start) {
    if (colour[static_cast<std::size_t>(start)] >= 0) continue;
    if (selfLoop[static_cast<std::size_t>(start)]) conflict = true;
    std::vector<int> component{start};
    colour[static_cast<std::size_t>(start)] = 0;
    int sideSize[2] = {1, 0};
    for (std::size_t next = 0; next < component.size(); ++next) {
      const int v = component[next];
      for (const int w : neighbours[static_cast<std::size_t>(v)]) {
        int& c = colour[static_cast<std::size_t>(w)];
        if (c < 0) {
          c = 1 - colour[static_cast<std::size_t>(v)];
          ++sideSize[c];
          component.push_back(w);
        } else if (c == colour[static_cast<std::size_t>(v)]) {
          conflict = true;
        }
      }
    }
    const int larger = sideSize[1] > sideSize[0] ? 1 : 0;
    for (const int v : component) {
      if (colour[static_cast<std::size_t>(v)] == larger) listed.push_back(v);
    }
  }
  if (conflict) {
    std::cout << "YES\n";
    return 0;
  }
  std::cout << "NO\n" << listed.size() << "\n";
  for (const int v : listed) std::cout << v << " ";
  std::cout << "\n";
}
