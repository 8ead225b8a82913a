#!/usr/bin/env python3
# Wrong: stores each edge only from its first end to its second, as if the
# graph were directed, so a search misses the vertices it could reach only
# against an edge's direction.
import sys

numbers = [int(token) for token in sys.stdin.read().split()]
vertex_count = numbers[0]
neighbours = [[] for _ in range(vertex_count + 1)]
conflict = False
for i in range(1, len(numbers) - 1, 2):
    a, b = numbers[i], numbers[i + 1]
    conflict = conflict or a == b
    neighbours[a].append(b)

colour = [-1] * (vertex_count + 1)
chosen = []
for start in range(1, vertex_count + 1):
    if colour[start] >= 0:
        continue
    colour[start] = 0
    component = [start]
    stack = [start]
    while stack:
        v = stack.pop()
        for w in neighbours[v]:
            if colour[w] < 0:
                colour[w] = 1 - colour[v]
                component.append(w)
                stack.append(w)
            elif colour[w] == colour[v]:
                conflict = True
    ones = sum(colour[v] for v in component)
    larger = 1 if ones > len(component) - ones else 0
    chosen.extend(v for v in component if colour[v] == larger)

if conflict:
    print("YES")
else:
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
