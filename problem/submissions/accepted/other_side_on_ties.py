#!/usr/bin/env python3
# Also right: where both colour classes of a component have one size it
# takes the other class than reference.cpp does, and it lists the vertices
# from the highest down, one on each line.
import sys
from collections import deque


def main():
    numbers = [int(token) for token in sys.stdin.read().split()]
    vertex_count = numbers[0]
    neighbours = [set() for _ in range(vertex_count + 1)]
    for i in range(1, len(numbers) - 1, 2):
        neighbours[numbers[i]].add(numbers[i + 1])
        neighbours[numbers[i + 1]].add(numbers[i])

    colour = [-1] * (vertex_count + 1)
    chosen = []
    for start in range(1, vertex_count + 1):
        if colour[start] >= 0:
            continue
        colour[start] = 0
        classes = [[start], []]
        queue = deque([start])
        while queue:
            v = queue.popleft()
            for w in neighbours[v]:
                if colour[w] == colour[v]:
                    print("YES")
                    return
                if colour[w] < 0:
                    colour[w] = 1 - colour[v]
                    classes[colour[w]].append(w)
                    queue.append(w)
        chosen += classes[0] if len(classes[0]) > len(classes[1]) else classes[1]

    print("NO")
    print(len(chosen))
    for v in sorted(chosen, reverse=True):
        print(v)


main()
