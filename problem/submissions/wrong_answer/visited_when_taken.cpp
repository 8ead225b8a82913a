// Wrong: a breadth-first search that marks a vertex visited only when it
// is taken from the queue. A vertex reached along several edges before
// then (a repeated edge, or two neighbours) is queued, coloured and
// counted once per edge, so the side sizes come out too large.
#include <iostream>
#include <queue>
#include <vector>

int main() {
  int vertexCount = 0;
  if (!(std::cin >> vertexCount)) return 0;
  const auto size = static_cast<std::size_t>(vertexCount) + 1;
  std::vector<std::vector<int>> neighbours(size);
  bool conflict = false;
  int a = 0;
  int b = 0;
  while (std::cin >> a >> b) {
    if (a == b) conflict = true;
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
  }
  std::vector<int> colour(size, -1);
  std::vector<bool> visited(size, false);
  std::vector<int> listed;
  for (int start = 1; start <= vertexCount && !conflict; ++start) {
    if (visited[static_cast<std::size_t>(start)]) continue;
    std::vector<int> component;
    colour[static_cast<std::size_t>(start)] = 0;
    int sideSize[2] = {1, 0};
    std::queue<int> queue;
    queue.push(start);
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop();
      if (visited[static_cast<std::size_t>(v)]) continue;
      visited[static_cast<std::size_t>(v)] = true;
      component.push_back(v);
      for (const int w : neighbours[static_cast<std::size_t>(v)]) {
        if (!visited[static_cast<std::size_t>(w)]) {
          colour[static_cast<std::size_t>(w)] = 1 - colour[static_cast<std::size_t>(v)];
          ++sideSize[colour[static_cast<std::size_t>(w)]];
          queue.push(w);
        } else if (colour[static_cast<std::size_t>(w)] == colour[static_cast<std::size_t>(v)]) {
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
