#!/usr/bin/env python3
"""tools/mutants/run_mutants.py: a mutation run over the list beside it.

Applies each mutant of tools/mutants/mutants.txt to the worktree alone, one
at a time, builds in a build directory of its own (build-mutants, configured
on first use), runs ctest there, and says which mutants the tests kill and
which survive. The file is put back after every mutant, also when the run
is interrupted (Ctrl-C, SIGTERM, SIGHUP); a run killed outright leaves a note
in the build directory, and the next run puts the file back before anything
else.

    tools/mutants/run_mutants.py [--build-dir DIR] [--jobs N] [--list FILE]
                                 [--only NAME ...] [--check]

--check only tells whether every mutant's text is found once, building
nothing: the first thing to run after a merge.

A mutant is named by its file and the exact text it replaces, which must
occur in that file exactly once: line numbers move as others change the
code. A mutant whose text is not found (or found more than once) is
reported, never passed over. One marked equivalent is expected to survive,
with the reason in the list.

Exit status: 0 when the tests pass on the unchanged tree and every mutant
was applied, built, and killed, or survived and is marked equivalent; 1
otherwise (a survivor not marked equivalent, an equivalent one killed, a
mutant not found or that does not build); 2 for a wrong list or command
line, or tests that fail with no mutant applied. Not part of CI: a whole run
takes some minutes (see docs/testing.md).
"""

import argparse
import json
import os
import pathlib
import signal
import subprocess
import sys
import time

TOP = pathlib.Path(__file__).resolve().parents[2]
KEYS = ("name", "file", "from", "to", "equivalent")


class Interrupted(Exception):
    pass


def Unescape(text):
    """The list's escapes: \\n for a line end, \\\\ for a backslash."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "n\\":
            out.append("\n" if text[i + 1] == "n" else "\\")
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def ReadList(path):
    """The mutants, as dictionaries; exits with 2 on a malformed list."""
    mutants = []
    current = {}
    where = None

    def Close():
        if not current:
            return
        missing = [k for k in ("name", "file", "from", "to") if k not in current]
        if missing:
            sys.exit(f"{path}:{where}: mutant without {', '.join(missing)}")
        if current["from"] == current["to"]:
            sys.exit(f"{path}:{where}: mutant {current['name']} changes nothing")
        if any(m["name"] == current["name"] for m in mutants):
            sys.exit(f"{path}:{where}: a second mutant named {current['name']}")
        mutants.append(dict(current))
        current.clear()

    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            Close()
            continue
        key, colon, value = line.partition(":")
        if not colon or key not in KEYS:
            sys.exit(f"{path}:{number}: expected one of {', '.join(KEYS)}, then ': '")
        if key in current:
            sys.exit(f"{path}:{number}: {key} given twice")
        if not current:
            where = number
        current[key] = Unescape(value[1:] if value.startswith(" ") else value)
    Close()
    return mutants


def WhyNotApplicable(m):
    """Empty when the mutant's text occurs exactly once in its file."""
    path = TOP / m["file"]
    if not path.is_file():
        return "file not found"
    found = path.read_text(encoding="utf-8").count(m["from"])
    if found == 1:
        return ""
    return "text not found" if found == 0 else f"text found {found} times"


def Run(command, log):
    """Runs the command with its output appended to the log; its exit code."""
    with open(log, "a", encoding="utf-8") as out:
        out.write(f"\n$ {' '.join(command)}\n")
        out.flush()
        return subprocess.run(command, cwd=TOP, stdout=out, stderr=subprocess.STDOUT).returncode


def Build(build, jobs, log):
    return Run(["cmake", "--build", str(build), f"-j{jobs}"], log) == 0


def Tests(build, jobs, log):
    """Whether every test passes; ctest stops at the first failure."""
    return Run(["ctest", "--test-dir", str(build), f"-j{jobs}", "--timeout", "120",
                "--stop-on-failure", "--output-on-failure"], log) == 0


class Worktree:
    """The one mutated file, and its way back, also after a killed run."""

    def __init__(self, build):
        self.note = build / "mutant-in-place.json"
        self.path = None
        self.original = None

    def RestoreLeftOver(self):
        if not self.note.exists():
            return
        left = json.loads(self.note.read_text(encoding="utf-8"))
        (TOP / left["file"]).write_bytes(bytes.fromhex(left["original"]))
        print(f"put back {left['file']}, left mutated by a run that was killed")
        self.note.unlink()

    def Apply(self, relative, mutated_text, original_bytes):
        self.path = TOP / relative
        self.original = original_bytes
        self.note.write_text(json.dumps({"file": relative, "original": original_bytes.hex()}),
                             encoding="utf-8")
        self.path.write_bytes(mutated_text.encode("utf-8"))

    def Restore(self):
        if self.path is None:
            return
        self.path.write_bytes(self.original)
        self.path = None
        self.note.unlink(missing_ok=True)


def main():
    parser = argparse.ArgumentParser(description="Mutation run over tools/mutants/mutants.txt")
    parser.add_argument("--build-dir", default=str(TOP / "build-mutants"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--list", default=str(pathlib.Path(__file__).with_name("mutants.txt")))
    parser.add_argument("--only", nargs="+", metavar="NAME", help="run only these mutants")
    parser.add_argument("--check", action="store_true",
                        help="only test that every mutant's text is found once")
    args = parser.parse_args()

    mutants = ReadList(pathlib.Path(args.list))
    if args.only:
        unknown = set(args.only) - {m["name"] for m in mutants}
        if unknown:
            sys.exit(f"no such mutant: {', '.join(sorted(unknown))}")
        mutants = [m for m in mutants if m["name"] in args.only]

    if args.check:
        unfound = 0
        for m in mutants:
            why = WhyNotApplicable(m)
            if why:
                unfound += 1
                print(f"{m['name']} ({m['file']}): {why}")
        print(f"{len(mutants) - unfound} of {len(mutants)} mutants found")
        return 1 if unfound else 0

    build = pathlib.Path(args.build_dir).resolve()
    build.mkdir(parents=True, exist_ok=True)
    log = build / "mutants.log"
    log.write_text("", encoding="utf-8")
    tree = Worktree(build)
    tree.RestoreLeftOver()

    def Stop(signum, frame):
        raise Interrupted(signal.Signals(signum).name)

    for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(s, Stop)

    started = time.monotonic()
    results = []
    try:
        if not (build / "CMakeCache.txt").exists():
            if Run(["cmake", "-S", str(TOP), "-B", str(build)], log) != 0:
                sys.exit(f"the build directory could not be configured; see {log}")
        print(f"building and testing the unchanged tree in {build}", flush=True)
        if not Build(build, args.jobs, log) or not Tests(build, args.jobs, log):
            print(f"the unchanged tree does not build or pass its tests; see {log}")
            return 2
        for number, m in enumerate(mutants, 1):
            label = f"[{number}/{len(mutants)}] {m['name']} ({m['file']})"
            why = WhyNotApplicable(m)
            if why:
                results.append((m, "not applied: " + why))
                print(f"{label}: NOT APPLIED, {why}", flush=True)
                continue
            original = (TOP / m["file"]).read_bytes()
            text = original.decode("utf-8")
            mutant_start = time.monotonic()
            tree.Apply(m["file"], text.replace(m["from"], m["to"]), original)
            try:
                if not Build(build, args.jobs, log):
                    outcome = "does not build"
                else:
                    outcome = "killed" if not Tests(build, args.jobs, log) else "survived"
            finally:
                tree.Restore()
            results.append((m, outcome))
            print(f"{label}: {outcome} ({time.monotonic() - mutant_start:.0f} s)", flush=True)
        # The build directory is left holding the unchanged tree's build, so
        # a later run starts from it.
        Build(build, args.jobs, log)
    except Interrupted as stop:
        tree.Restore()
        print(f"stopped by {stop}; every file is as it was")
        return 1
    finally:
        tree.Restore()

    print()
    wrong = 0
    counts = {}
    for m, outcome in results:
        equivalent = "equivalent" in m
        if outcome == "killed" and not equivalent:
            kind = "killed"
        elif outcome == "survived" and equivalent:
            kind = "equivalent"
        elif outcome == "survived":
            kind = "SURVIVED"
        elif outcome == "killed":
            kind = "KILLED, but listed as equivalent"
        else:
            kind = outcome.upper()
        counts[kind] = counts.get(kind, 0) + 1
        if kind not in ("killed", "equivalent"):
            wrong += 1
            print(f"{kind}: {m['name']} in {m['file']}")
            print(f"    {m['from']!r} -> {m['to']!r}")
        elif kind == "equivalent":
            print(f"equivalent: {m['name']}: {m['equivalent']}")
    summary = ", ".join(f"{n} {k}" for k, n in sorted(counts.items()))
    print(f"\n{len(results)} mutants: {summary}; {time.monotonic() - started:.0f} s; log: {log}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
