#!/usr/bin/env python3
"""Self-check of the assembled problem package.

usage: check_package.py <package folder> [<package zip>]

Checks the layout a Kattis-format judge expects, builds the output validator
(its one file) with DOMjudge's compiler line and with the package's build
script, each in a fresh temporary folder, runs the
input validator on every test and on a table of malformed inputs, then runs
every submission on every test through the built output validator: each
accepted submission must pass every test, each wrong one must run cleanly
everywhere and fail at least one secret test. Prints every failure and exits with 1
if there is any.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

ACCEPTED = 42
REJECTED = 43
RUN_SECONDS = 10
# The output validator's folder: its one source and the script that builds it.
VALIDATOR_SOURCE = "checker-kattis.cpp"
VALIDATOR_FILES = [VALIDATOR_SOURCE, "build"]

# Keys of problem.yaml in the legacy format.
KNOWN_KEYS = {
    "uuid", "type", "author", "source", "source_url", "license", "rights_owner",
    "limits", "validation", "validator_flags", "scoring", "keywords", "languages",
}

# Inputs that the input validator must refuse, each with what is wrong.
INVALID_INPUTS = [
    ("an empty file", b""),
    ("a missing final line end", b"3\n1 2"),
    ("a missing final line end after the count", b"3"),
    ("an odd number of ends, alone on a line", b"3\n1 2\n3\n"),
    ("an odd number of ends, three on a line", b"3\n1 2 3\n"),
    ("an end of 0", b"3\n0 2\n"),
    ("an end above the count", b"3\n1 4\n"),
    ("an edge without vertices", b"0\n1 1\n"),
    ("a count of 101", b"101\n"),
    ("a count of many digits", b"100000000000000000000\n"),
    ("a plus sign", b"+3\n1 2\n"),
    ("a minus sign", b"3\n-1 2\n"),
    ("a minus zero", b"-0\n"),
    ("a hexadecimal count", b"$3\n1 2\n"),
    ("a hexadecimal end", b"3\n1 $2\n"),
    ("trailing garbage on a line", b"3\n1 2 x\n"),
    ("a trailing word", b"3\n1 2\nend\n"),
    ("a trailing byte 26", b"3\n1 2\n\x1a"),
    ("a leading zero", b"03\n1 2\n"),
    ("a tab between the ends", b"3\n1\t2\n"),
    ("two spaces between the ends", b"3\n1  2\n"),
    ("a leading space", b" 3\n1 2\n"),
    ("a trailing space", b"3\n1 2 \n"),
    ("an empty line inside", b"3\n\n1 2\n"),
    ("an empty line at the end", b"3\n1 2\n\n"),
    ("line ends of both kinds", b"3\r\n1 2\n"),
    ("lone carriage returns", b"3\r1 2\r"),
    ("a NUL byte", b"3\n1\x002\n"),
    ("10001 edges", b"2\n" + b"1 2\n" * 10001),
]

failures = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text, flush=True)


def read_config(package):
    config = {}
    with open(os.path.join(package, "problem.yaml"), encoding="utf-8") as file:
        for line in file:
            if not line.strip() or line.lstrip().startswith("#") or line[0] in " \t":
                continue
            key, _, value = line.partition(":")
            config[key.strip()] = value.strip()
    for key in config:
        if key not in KNOWN_KEYS:
            fail("problem.yaml: unknown key " + key)
    if config.get("validation") != "custom":
        fail("problem.yaml: validation is not custom")
    return config


def test_cases(package):
    """(name, input, answer) of every test, samples first, each group by name."""
    cases = []
    for group in ("sample", "secret"):
        folder = os.path.join(package, "data", group)
        names = sorted(os.listdir(folder))
        inputs = [n[:-3] for n in names if n.endswith(".in")]
        answers = [n[:-4] for n in names if n.endswith(".ans")]
        if inputs != answers:
            fail("data/%s: .in and .ans files do not pair up" % group)
        for name in names:
            if not name.endswith((".in", ".ans")):
                fail("data/%s/%s: neither .in nor .ans" % (group, name))
        for base in inputs:
            cases.append((group + "/" + base, os.path.join(folder, base + ".in"),
                          os.path.join(folder, base + ".ans")))
        if group == "sample" and not 2 <= len(inputs) <= 3:
            fail("data/sample: %d tests, not 2 or 3" % len(inputs))
        if group == "secret" and not inputs:
            fail("data/secret: no tests")
    return cases


def check_layout(package, archive):
    for name in ("problem.en.tex", "problem.ru.tex"):
        path = os.path.join(package, "problem_statement", name)
        if not os.path.isfile(path):
            fail("problem_statement/%s is missing" % name)
        elif "\\problemname{" not in open(path, encoding="utf-8").read():
            fail("problem_statement/%s has no \\problemname" % name)
    files = set()
    for root, folders, names in os.walk(package):
        for name in folders + names:
            path = os.path.join(root, name)
            if os.path.islink(path):
                fail(os.path.relpath(path, package) + " is a symbolic link")
            elif os.path.isfile(path):
                files.add(os.path.relpath(path, package))
    for folder in os.listdir(os.path.join(package, "submissions")):
        if folder not in ("accepted", "wrong_answer"):
            fail("submissions/%s: not a verdict folder of this package" % folder)
    validators = os.listdir(os.path.join(package, "output_validators"))
    if len(validators) != 1:
        fail("output_validators holds %d programs, not one" % len(validators))
    # Flat: DOMjudge stores every file by its base name. The build script
    # compiles the one C++ file; both DOMjudge and problemtools run it.
    folder = os.path.join(package, "output_validators", validators[0])
    held = sorted(os.listdir(folder))
    if held != sorted(VALIDATOR_FILES):
        fail("output_validators/%s holds %s, not %s" % (validators[0], held, sorted(VALIDATOR_FILES)))
    if not os.access(os.path.join(folder, "build"), os.X_OK):
        fail("output_validators/%s/build is not executable" % validators[0])
    if archive:
        with zipfile.ZipFile(archive) as packed:
            entries = {i.filename: i for i in packed.infolist() if not i.is_dir()}
            if set(entries) != files:
                fail("the zip differs from the folder: %s"
                     % sorted(set(entries) ^ files)[:10])
            entry = entries.get("output_validators/%s/build" % validators[0])
            if entry is None or not (entry.external_attr >> 16) & 0o100:
                fail("the zip's build script is missing or not executable")
    return os.path.join(package, "output_validators", validators[0])


def run(command, stdin_bytes=None, stdin_path=None, cwd=None):
    """(exit code or None after the time limit, standard output, standard error)."""
    try:
        if stdin_path:
            with open(stdin_path, "rb") as source:
                done = subprocess.run(command, stdin=source, capture_output=True, cwd=cwd,
                                      timeout=RUN_SECONDS)
        else:
            done = subprocess.run(command, input=stdin_bytes or b"", capture_output=True,
                                  cwd=cwd, timeout=RUN_SECONDS)
        return done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired:
        return None, b"", b""


def build_validator(source, work):
    """Compiles the validator's source with DOMjudge's own line, where any
    warning is a failure, then builds it with the package's build script in a
    fresh folder, as the judges do; the script's program is the one run."""
    plain = os.path.join(work, "plain_validator")
    shutil.copytree(source, plain, symlinks=True)
    done = subprocess.run(["g++", "-Wall", "-O2", "-std=gnu++20", VALIDATOR_SOURCE, "-o", "run"],
                          cwd=plain, capture_output=True)
    if done.returncode != 0 or done.stdout or done.stderr:
        fail("the output validator does not compile cleanly with DOMjudge's line:\n"
             + done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace"))
    folder = os.path.join(work, "output_validator")
    shutil.copytree(source, folder, symlinks=True)
    done = subprocess.run(["./build"], cwd=folder, capture_output=True)
    if done.returncode != 0:
        fail("the output validator's build script failed:\n"
             + done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace"))
        return None
    return os.path.join(folder, "run")


def check_input_validator(package, work, cases):
    program = os.path.join(work, "input_validator")
    done = subprocess.run(["g++", "-std=c++17", "-O2", "-o", program,
                           os.path.join(package, "input_validators", "validate.cpp")],
                          capture_output=True)
    if done.returncode != 0:
        fail("the input validator does not compile:\n" + done.stderr.decode(errors="replace"))
        return
    for name, input_path, _ in cases:
        code, _, error = run([program], stdin_path=input_path)
        if code != ACCEPTED:
            fail("input validator on %s: exit %s (%s)" % (name, code, error.decode().strip()))
    for what, data in INVALID_INPUTS:
        code, _, error = run([program], stdin_bytes=data)
        if code != REJECTED or not error.strip():
            fail("input validator on %s: exit %s, message %r, not 43 with a message"
                 % (what, code, error.decode(errors="replace")))
    print("input validator: run on %d tests and %d malformed inputs"
          % (len(cases), len(INVALID_INPUTS)), flush=True)


def judge(validator, flags, work, label, input_path, answer_path, output):
    """42 or 43 from the output validator; anything else is a failure."""
    feedback = tempfile.mkdtemp(dir=work, prefix="feedback-")
    code, _, error = run([validator, input_path, answer_path, feedback] + flags,
                         stdin_bytes=output)
    message = ""
    message_path = os.path.join(feedback, "judgemessage.txt")
    if os.path.exists(message_path):
        message = open(message_path, "rb").read().decode(errors="replace").strip()
    if code not in (ACCEPTED, REJECTED):
        fail("output validator on %s: exit %s, not 42 or 43 (%s %s)"
             % (label, code, message, error.decode(errors="replace").strip()))
    return code, message


def compile_submissions(package, work):
    """(folder, name, command) of every submission."""
    submissions = []
    root = os.path.join(package, "submissions")
    for folder in sorted(os.listdir(root)):
        for name in sorted(os.listdir(os.path.join(root, folder))):
            path = os.path.join(root, folder, name)
            if name.endswith(".cpp"):
                program = os.path.join(work, "submission-" + name[:-4])
                done = subprocess.run(["g++", "-std=c++17", "-O2", "-o", program, path],
                                      capture_output=True)
                if done.returncode != 0:
                    fail("%s/%s does not compile:\n%s"
                         % (folder, name, done.stderr.decode(errors="replace")))
                    continue
                submissions.append((folder, name, [program]))
            elif name.endswith(".py"):
                submissions.append((folder, name, ["python3", path]))
            else:
                fail("submissions/%s/%s: neither C++ nor Python 3" % (folder, name))
    languages = {name.rsplit(".", 1)[1] for folder, name, _ in submissions if folder == "accepted"}
    if languages != {"cpp", "py"}:
        fail("submissions/accepted: not one in C++ and one in Python 3 at least")
    if sum(1 for folder, _, _ in submissions if folder == "wrong_answer") < 4:
        fail("submissions/wrong_answer: fewer than four")
    return submissions


def judge_submission(submission, cases, validator, flags, work):
    folder, name, command = submission
    results = []
    for test, input_path, answer_path in cases:
        code, output, _ = run(command, stdin_path=input_path)
        if code != 0:
            results.append((test, "run error (exit %s)" % code, ""))
            continue
        verdict, message = judge(validator, flags, work, "%s/%s on %s" % (folder, name, test),
                                 input_path, answer_path, output)
        results.append((test, {ACCEPTED: "accepted", REJECTED: "wrong"}.get(verdict, "failure"),
                        message))
    return submission, results


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    package = os.path.abspath(sys.argv[1])
    archive = sys.argv[2] if len(sys.argv) == 3 else None
    if not os.path.isfile(os.path.join(package, "problem.yaml")):
        fail("%s is not a package folder: it has no problem.yaml" % package)
        return report()
    if archive and not os.path.isfile(archive):
        fail("there is no package zip " + archive)
        return report()
    config = read_config(package)
    flags = config.get("validator_flags", "").split()
    cases = test_cases(package)
    validator_source = check_layout(package, archive)
    work = tempfile.mkdtemp(prefix="problem-check-")
    try:
        validator = build_validator(validator_source, work)
        check_input_validator(package, work, cases)
        if validator is None:
            raise SystemExit(report())
        for test, input_path, answer_path in cases:
            with open(answer_path, "rb") as answer:
                verdict, message = judge(validator, flags, work, "the answer of " + test,
                                         input_path, answer_path, answer.read())
            if verdict != ACCEPTED:
                fail("the answer file of %s is not accepted: %s" % (test, message))
        submissions = compile_submissions(package, work)
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            jobs = [pool.submit(judge_submission, s, cases, validator, flags, work)
                    for s in submissions]
            for job in jobs:
                (folder, name, _), results = job.result()
                show_results(folder, name, results)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return report()


def show_results(folder, name, results):
    passed = [test for test, verdict, _ in results if verdict == "accepted"]
    wrong = [(test, message) for test, verdict, message in results if verdict == "wrong"]
    broken = [(test, verdict) for test, verdict, _ in results
              if verdict not in ("accepted", "wrong")]
    label = "%s/%s" % (folder, name)
    if folder == "accepted":
        for test, message in wrong:
            fail("%s: wrong answer on %s (%s)" % (label, test, message))
        for test, verdict in broken:
            fail("%s: %s on %s" % (label, verdict, test))
        print("%s: %d of %d tests passed" % (label, len(passed), len(results)), flush=True)
        return
    for test, verdict in broken:
        fail("%s: %s on %s (a wrong answer must fail by its output alone)"
             % (label, verdict, test))
    secret = [(test, message) for test, message in wrong if test.startswith("secret/")]
    if not secret:
        fail("%s: passes every secret test" % label)
        return
    first, message = secret[0]
    print("%s: fails %d of %d tests (%d secret), first %s: %s"
          % (label, len(wrong), len(results), len(secret), first, message), flush=True)


def report():
    if failures:
        print("problem package check: %d failures" % len(failures), flush=True)
        return 1
    print("problem package check: all passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
