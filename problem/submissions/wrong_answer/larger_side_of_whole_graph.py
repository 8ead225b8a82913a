#!/usr/bin/env python3
# Wrong: colours every component from its lowest vertex, then compares the
# two colours over the whole graph and lists the more common one, where the
# larger side must be chosen in each component on its own.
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
for start in range(1, vertex_count + 1):
    if colour[start] >= 0:
        continue
    colour[start] = 0
    stack = [start]
    while stack:
        v = stack.pop()
        for w in neighbours[v]:
            if colour[w] < 0:
                colour[w] = 1 - colour[v]
                stack.append(w)
            elif colour[w] == colour[v]:
                conflict = True

if conflict:
    print("YES")
else:
    ones = [v for v in range(1, vertex_count + 1) if colour[v] == 1]
    zeros = [v for v in range(1, vertex_count + 1) if colour[v] == 0]
    chosen = ones if len(ones) > len(zeros) else zeros
    print("NO")
    print(len(chosen))
    print(" ".join(map(str, chosen)))
