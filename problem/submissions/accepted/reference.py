#!/usr/bin/env python3
# Reference solution in Python: the same colouring as reference.cpp, by an
# explicit stack instead of a queue (any order of visits gives the same
# classes).
import sys


def main():
    numbers = [int(token) for token in sys.stdin.read().split()]
    if not numbers:
        return
    vertex_count = numbers[0]
    neighbours = [[] for _ in range(vertex_count + 1)]
    conflict = False
    for i in range(1, len(numbers) - 1, 2):
        a, b = numbers[i], numbers[i + 1]
        if a == b:
            conflict = True
        neighbours[a].append(b)
        neighbours[b].append(a)

    colour = [-1] * (vertex_count + 1)
    chosen = []
    for start in range(1, vertex_count + 1):
        if conflict:
            break
        if colour[start] >= 0:
            continue
        colour[start] = 0
        component = [start]
        stack = [start]
        while stack and not conflict:
            v = stack.pop()
            for w in neighbours[v]:
                if colour[w] < 0:
                    colour[w] = 1 - colour[v]
                    component.append(w)
                    stack.append(w)
                elif colour[w] == colour[v]:
                    conflict = True
        side_size = [0, 0]
        for v in component:
            side_size[colour[v]] += 1
        larger = 1 if side_size[1] > side_size[0] else 0
        chosen.extend(v for v in component if colour[v] == larger)

    if conflict:
        sys.stdout.write("YES\n")
    else:
        chosen.sort()
        sys.stdout.write("NO\n%d\n%s\n" % (len(chosen), " ".join(map(str, chosen))))


main()
