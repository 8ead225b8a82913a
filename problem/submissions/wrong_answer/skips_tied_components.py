#!/usr/bin/env python3
# Wrong: takes a component's vertices only where one side is strictly
# larger, so a component with two equal sides (an edge, an even cycle)
# gives nothing, where either whole side is right.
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
    zeros = len(component) - ones
    if ones != zeros:
        larger = 1 if ones > zeros else 0
        chosen.extend(v for v in component if colour[v] == larger)

if conflict:
    print("YES")
else:
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
