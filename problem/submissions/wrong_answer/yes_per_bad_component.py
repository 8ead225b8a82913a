#!/usr/bin/env python3
# Wrong: goes on after the first component that cannot be two-coloured and
# prints YES once for each such component, so a graph with two of them gets
# two lines where the answer is one.
import sys
from collections import deque

numbers = [int(token) for token in sys.stdin.read().split()]
vertex_count = numbers[0]
neighbours = [[] for _ in range(vertex_count + 1)]
for i in range(1, len(numbers) - 1, 2):
    a, b = numbers[i], numbers[i + 1]
    neighbours[a].append(b)
    neighbours[b].append(a)

colour = [-1] * (vertex_count + 1)
bad = 0
chosen = []
for start in range(1, vertex_count + 1):
    if colour[start] >= 0:
        continue
    colour[start] = 0
    component = [start]
    queue = deque([start])
    conflict = False
    while queue:
        v = queue.popleft()
        for w in neighbours[v]:
            if colour[w] < 0:
                colour[w] = 1 - colour[v]
                component.append(w)
                queue.append(w)
            elif colour[w] == colour[v]:
                conflict = True
    if conflict:
        print("YES")
        bad += 1
    ones = sum(colour[v] for v in component)
    larger = 1 if ones > len(component) - ones else 0
    chosen.extend(v for v in component if colour[v] == larger)

if bad == 0:
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
