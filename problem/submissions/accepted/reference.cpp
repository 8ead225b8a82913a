// Reference solution: two-colours every component by a breadth-first search;
// a self-loop or an edge between vertices of one colour means "YES".
// Otherwise it lists the larger colour class of every component (the class
// of the component's lowest vertex where both are equal), in ascending order.
#include <iostream>
#include <vector>

int main() {
  int vertexCount = 0;
  if (!(std::cin >> vertexCount)) return 0;
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(vertexCount) + 1);
  bool conflict = false;
  int a = 0;
  int b = 0;
  while (std::cin >> a >> b) {
    if (a == b) conflict = true;
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
  }

  std::vector<int> colour(static_cast<std::size_t>(vertexCount) + 1, -1);
  std::vector<bool> chosen(static_cast<std::size_t>(vertexCount) + 1, false);
  for (int start = 1; start <= vertexCount && !conflict; ++start) {
    if (colour[static_cast<std::size_t>(start)] >= 0) continue;
    std::vector<int> component{start};
    colour[static_cast<std::size_t>(start)] = 0;
    int sideSize[2] = {1, 0};
    for (std::size_t next = 0; next < component.size() && !conflict; ++next) {
      const int v = component[next];
      const int side = colour[static_cast<std::size_t>(v)];
      for (const int w : neighbours[static_cast<std::size_t>(v)]) {
        int& wColour = colour[static_cast<std::size_t>(w)];
        if (wColour < 0) {
          wColour = 1 - side;
          ++sideSize[wColour];
          component.push_back(w);
        } else if (wColour == side) {
          conflict = true;
        }
      }
    }
    const int larger = sideSize[1] > sideSize[0] ? 1 : 0;
    for (const int v : component) {
      if (colour[static_cast<std::size_t>(v)] == larger) chosen[static_cast<std::size_t>(v)] = true;
    }
  }

  if (conflict) {
    std::cout << "YES\n";
    return 0;
  }
  std::vector<int> listed;
  for (int v = 1; v <= vertexCount; ++v) {
    if (chosen[static_cast<std::size_t>(v)]) listed.push_back(v);
  }
  std::cout << "NO\n" << listed.size() << "\n";
  for (std::size_t i = 0; i < listed.size(); ++i) {
    std::cout << (i == 0 ? "" : " ") << listed[i];
  }
  std::cout << "\n";
}
