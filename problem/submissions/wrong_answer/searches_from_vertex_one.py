#!/usr/bin/env python3
# Wrong: searches only from vertex 1, as if the graph were connected. The
# vertices it does not reach are listed as if each stood alone, and an odd
# cycle among them is never seen.
import sys

numbers = [int(token) for token in sys.stdin.read().split()]
vertex_count = numbers[0]
neighbours = [[] for _ in range(vertex_count + 1)]
for i in range(1, len(numbers) - 1, 2):
    a, b = numbers[i], numbers[i + 1]
    neighbours[a].append(b)
    neighbours[b].append(a)

colour = [-1] * (vertex_count + 1)
conflict = False
chosen = []
if vertex_count >= 1:
    colour[1] = 0
    component = [1]
    stack = [1]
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
    chosen = [v for v in component if colour[v] == larger]
chosen += [v for v in range(1, vertex_count + 1) if colour[v] < 0]

if conflict:
    print("YES")
else:
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
