#!/usr/bin/env python3
"""checker-explain's pictures read as XML: every component of a two-coloured
graph in two columns that are its two sides, the red edges exactly the proof,
the listed and the to-be-listed vertices marked, odd components in columns of
distance from their cycle, and the largest tests drawn.

    svg_test.py CHECKER_EXPLAIN
"""
import os
import random
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
program = sys.argv[1]
failures = []


def picture(graph, output):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in (("in.txt", graph), ("out.txt", output)):
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        run = subprocess.run([program, "in.txt", "out.txt", "--svg", "p.svg", "--lang", "en"],
                             cwd=folder, capture_output=True)
        if run.returncode not in (0, 1):
            raise RuntimeError(run.stderr.decode())
        root = ET.parse(os.path.join(folder, "p.svg")).getroot()
    vertices = {}
    for g in root.iter(SVG + "g"):
        if "vertex" in g.get("class", "").split():
            circle = g.find(SVG + "circle")
            vertices[int(g.get("data-vertex"))] = {
                "component": int(g.get("data-component")),
                "column": int(g.get("data-column")),
                "x": float(circle.get("cx")),
                "classes": set(g.get("class").split()),
            }
    edges, red = set(), set()
    for path in root.iter(SVG + "path"):
        classes = path.get("class", "").split()
        if "edge" in classes:
            ends = tuple(int(v) for v in path.get("data-ends").split())
            edges.add(ends)
            if "proof" in classes:
                red.add(ends)
                if path.get("stroke") != "#d00":
                    failures.append(f"{ends}: a proof edge not drawn red")
    notes = [t.text for t in root.iter(SVG + "text") if t.get("class") == "only-proof"]
    titles = [t.text for t in root.iter(SVG + "text") if (t.text or "").startswith("Component ")]
    picture.titles = titles
    return vertices, edges, red, notes


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: got {got!r}, want {want!r}")


def columns(vertices):
    """Column -> set of vertices, and column -> the x its circles share."""
    by_column, xs = {}, {}
    for v, d in vertices.items():
        by_column.setdefault((d["component"], d["column"]), set()).add(v)
        xs.setdefault((d["component"], d["column"]), set()).add(d["x"])
    for key, x in xs.items():
        if len(x) != 1:
            failures.append(f"column {key}: vertices at {sorted(x)}, not in one column")
    return by_column


# Two listed vertices on opposite sides of a path: the path between them red.
v, e, red, notes = picture("4\n1 2\n2 3\n3 4\n", "NO\n2\n1 4\n")
expect("both sides: columns", columns(v), {(1, 0): {1, 3}, (1, 1): {2, 4}})
expect("both sides: red", red, {(1, 2), (2, 3), (3, 4)})
expect("both sides: listed", {k for k, d in v.items() if "listed" in d["classes"]}, {1, 4})
# The sides are equal, and the contestant took no whole side: either will
# do, and nothing is ringed.
expect("both sides: to list", {k for k, d in v.items() if "to-list" in d["classes"]}, set())
expect("both sides: title", picture.titles, ["Component 1: side A | side B, either side"])
if v[1]["x"] == v[2]["x"]:
    failures.append("both sides: the two sides share a column")

# A tie whose side B the contestant took whole: that side is ringed, never
# the other as the one to be listed.
v, e, red, notes = picture("6\n1 2\n3 4\n3 5\n", "NO\n3\n2 4 6\n")
expect("tie taken: to list", {k for k, d in v.items() if "to-list" in d["classes"]}, {2, 4, 5, 6})
expect("tie taken: titles", picture.titles,
       ["Component 1: side A | side B", "Component 2: side A | side B",
        "Component 3: side A | side B"])

# Two components, a wrong count: no proof edge, every edge drawn.
v, e, red, notes = picture("5\n1 3\n2 3\n4 5\n", "NO\n2\n1 2\n")
expect("two parts: columns", columns(v),
       {(1, 0): {1, 2}, (1, 1): {3}, (2, 0): {4}, (2, 1): {5}})
expect("two parts: red", red, set())
expect("two parts: edges", e, {(1, 3), (2, 3), (4, 5)})

# An odd cycle with a tail: the cycle red, the tail in layers from it.
v, e, red, notes = picture("5\n4 5\n1 2\n2 3\n3 1\n3 4\n", "NO\n2\n1 3\n")
expect("odd cycle: layers", columns(v), {(1, 0): {1, 2, 3}, (1, 1): {4}, (1, 2): {5}})
expect("odd cycle: red", red, {(1, 2), (2, 3), (1, 3)})

# A self-loop proves YES by itself.
v, e, red, notes = picture("5\n1 2\n2 3\n3 1\n4 4\n", "NO\n")
expect("self-loop: red", red, {(1, 2), (2, 3), (1, 3), (4, 4)})

# The largest test: 100 vertices, every edge and every self-loop. Only the
# proof is drawn, and the picture says so.
everything = "100\n" + "".join(f"{a} {b}\n" for a in range(1, 101) for b in range(a, 101))
v, e, red, notes = picture(everything, "YES\n")
expect("complete: vertices", len(v), 100)
expect("complete: red", red, {(1, 1)})
expect("complete: drawn", e, {(1, 1)})
expect("complete: note", len(notes), 1)

# 100 vertices, 300 random edges between two halves: all drawn, two columns
# per component.
rng = random.Random(7)
pairs = set()
while len(pairs) < 300:
    pairs.add((rng.randint(1, 50), rng.randint(51, 100)))
v, e, red, notes = picture("100\n" + "".join(f"{a} {b}\n" for a, b in pairs), "YES\n")
expect("random: drawn", e, pairs)
expect("random: note", notes, [])
for (component, column), members in columns(v).items():
    if column not in (0, 1):
        failures.append(f"random: component {component} has a column {column}")

for f in failures:
    print(f)
print(f"svg_test: {len(failures)} failures")
sys.exit(1 if failures else 0)
