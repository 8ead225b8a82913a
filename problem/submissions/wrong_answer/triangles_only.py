#!/usr/bin/env python3
# Wrong: looks for the shortest odd cycles only, a self-loop or a triangle,
# and takes every other graph for two-colourable: its colouring then ignores
# the edges that join vertices of one colour.
import sys

numbers = [int(token) for token in sys.stdin.read().split()]
vertex_count = numbers[0]
neighbours = [set() for _ in range(vertex_count + 1)]
conflict = False
for i in range(1, len(numbers) - 1, 2):
    a, b = numbers[i], numbers[i + 1]
    conflict = conflict or a == b
    neighbours[a].add(b)
    neighbours[b].add(a)
for a in range(1, vertex_count + 1):
    for b in neighbours[a]:
        if neighbours[a] & neighbours[b]:
            conflict = True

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
    ones = sum(colour[v] for v in component)
    larger = 1 if ones > len(component) - ones else 0
    chosen.extend(v for v in component if colour[v] == larger)

if conflict:
    print("YES")
else:
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
