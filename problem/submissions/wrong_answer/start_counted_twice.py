#!/usr/bin/env python3
# Wrong: counts the vertex where the search of a component starts twice
# (when it is coloured and again when it is taken from the stack), so the
# side holding it seems one vertex larger and wins where the other side is
# larger by one.
import sys

numbers = [int(token) for token in sys.stdin.read().split()]
vertex_count = numbers[0]
neighbours = [[] for _ in range(vertex_count + 1)]
conflict = False
for i in range(1, len(numbers) - 1, 2):
    a, b = numbers[i], numbers[i + 1]
    conflict = conflict or a == b
    neighbours[a].append(b)
    neighbours[b].append(a)

colour = [-1] * (vertex_count + 1)
chosen = []
for start in range(1, vertex_count + 1):
    if colour[start] >= 0:
        continue
    colour[start] = 0
    component = [start]
    side_size = [1, 0]
    stack = [start]
    first = True
    while stack:
        v = stack.pop()
        if first:
            side_size[colour[v]] += 1
            first = False
        for w in neighbours[v]:
            if colour[w] < 0:
                colour[w] = 1 - colour[v]
                side_size[colour[w]] += 1
                component.append(w)
                stack.append(w)
            elif colour[w] == colour[v]:
                conflict = True
    larger = 1 if side_size[1] > side_size[0] else 0
    chosen.extend(v for v in component if colour[v] == larger)

if conflict:
    print("YES")
else:
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
