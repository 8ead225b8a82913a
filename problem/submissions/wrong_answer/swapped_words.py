#!/usr/bin/env python3
# Wrong: reads the question as "can the graph be two-coloured?" and so
# swaps the words: NO for a graph with an odd cycle, YES and the list for
# one without.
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
    print("NO")
else:
    print("YES")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
