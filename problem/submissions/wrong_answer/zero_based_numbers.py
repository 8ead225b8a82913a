#!/usr/bin/env python3
# Wrong: numbers the vertices from 0 inside and prints them that way, one
# less than their numbers in the input.
import sys

numbers = [int(token) for token in sys.stdin.read().split()]
vertex_count = numbers[0]
neighbours = [[] for _ in range(vertex_count)]
conflict = False
for i in range(1, len(numbers) - 1, 2):
    a, b = numbers[i] - 1, numbers[i + 1] - 1
    conflict = conflict or a == b
    neighbours[a].append(b)
    neighbours[b].append(a)

colour = [-1] * vertex_count
chosen = []
for start in range(vertex_count):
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
