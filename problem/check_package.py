#!/usr/bin/env python3
"""Self-check of the assembled problem package.

usage: check_package.py <package folder> [<package zip>]

The checks that problemtools' verifyproblem does not make (run that on the
package too: it checks the config, the statements, the input validator on
every test, the output validator on every answer, and every submission's
verdict). This script checks the layout a Kattis-format judge expects (the
zip holding the folder's files byte for byte), what problemtools asks of a
legacy problem.yaml and what DOMjudge's import reads from it and from
.timelimit (the name and the time limit), builds the output validator (its one
file) with DOMjudge's compiler line and with the package's build script,
each in a fresh temporary folder (the second from the zip's files as
DOMjudge's import keeps them, each by its base name), runs the input validator on a table of
malformed inputs (each must be refused), compares every .ans with the
reference solution's output, and runs every wrong submission on the secret
tests: each must fail at least one of them, whatever the samples show.
Prints every failure and exits with 1 if there is any.
"""

import concurrent.futures
import os
import re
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

# The statements' languages, each a problem_statement/problem.<language>.tex
# with one plain \problemname; the English one is the name in problem.yaml.
LANGUAGES = ("en", "ru")
NAME_LANGUAGE = "en"
# Seconds per test, as DOMjudge reads it from .timelimit at the top of the
# package (a legacy problem.yaml has no key for it).
TIME_LIMIT = "1"
# DOMjudge's time limit when the package gives none.
DOMJUDGE_DEFAULT_TIME_LIMIT = "10"
UUID = re.compile(r"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")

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
    ("CR LF line ends", b"3\r\n1 2\r\n"),
    ("a CR LF line end after an LF one", b"3\n1 2\r\n"),
    ("a CR LF line end before an LF one", b"3\r\n1 2\n"),
    ("lone carriage returns", b"3\r1 2\r"),
    ("a NUL byte", b"3\n1\x002\n"),
    ("10001 edges", b"2\n" + b"1 2\n" * 10001),
]

failures = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text, flush=True)


def read_config(package):
    """problem.yaml as a dict of "key" and "key.subkey" to the text after the
    colon (the file holds plain mappings two levels deep)."""
    config = {}
    parent = None
    with open(os.path.join(package, "problem.yaml"), encoding="utf-8") as file:
        for line in file:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, _, value = line.partition(":")
            if line[0] in " \t":
                if parent is None:
                    fail("problem.yaml: an indented line at the top: " + line.strip())
                    continue
                config[parent + "." + key.strip()] = value.strip()
            else:
                parent = key.strip()
                config[parent] = value.strip()
    return config


def domjudge_import(short_name, config, timelimit):
    """(name, time limit, what is wrong or None) as DOMjudge's import takes
    them: the name from problem.yaml's name, a string (the short name without
    it), and the time limit from limits: time_limit or the text of
    .timelimit (None where there is no such file); both given and different
    is an error, neither gives 10 s."""
    name = config.get("name") or short_name
    from_config = config.get("limits.time_limit")
    from_file = timelimit.strip() if timelimit is not None else None
    if from_config and from_file and from_config != from_file:
        return name, None, "limits: time_limit %s and .timelimit %s differ" % (from_config,
                                                                              from_file)
    return name, from_config or from_file or DOMJUDGE_DEFAULT_TIME_LIMIT, None


def check_config(package, config):
    """What problemtools asks of a legacy problem.yaml, and what DOMjudge
    takes from it, from .timelimit and from the statements."""
    if config.get("validation") != "custom":
        fail("problem.yaml: validation is not custom")
    # A legacy problem.yaml has one name, no time limit, and a uuid that
    # problemtools warns about when it is missing.
    if any(key.startswith("name.") for key in config):
        fail("problem.yaml: name is a map, not one string")
    if any(key == "limits" or key.startswith("limits.") for key in config):
        fail("problem.yaml: a limits key (the time limit goes in .timelimit)")
    if not UUID.fullmatch(config.get("uuid", "")):
        fail("problem.yaml: uuid is %r, not a UUID" % config.get("uuid"))
    timelimit = None
    path = os.path.join(package, ".timelimit")
    if not os.path.isfile(path):
        fail(".timelimit is missing")
    else:
        timelimit = open(path, encoding="utf-8").read()
        if timelimit.strip() != TIME_LIMIT:
            fail(".timelimit holds %r, not %s" % (timelimit, TIME_LIMIT))
    if not config.get("name"):
        fail("problem.yaml: no name")
    name, limit, wrong = domjudge_import(os.path.basename(package), config, timelimit)
    if wrong:
        fail("DOMjudge would refuse the package: " + wrong)
    elif limit != TIME_LIMIT:
        fail("DOMjudge would take a time limit of %s s, not %s" % (limit, TIME_LIMIT))
    for language in LANGUAGES:
        path = os.path.join(package, "problem_statement", "problem.%s.tex" % language)
        if not os.path.isfile(path):
            fail("problem_statement/problem.%s.tex is missing" % language)
            continue
        # problemtools takes each statement's name from its \problemname,
        # DOMjudge the English one from problem.yaml: they must agree, and
        # the name must be plain text.
        found = re.findall(r"\\problemname{(.*)}", open(path, encoding="utf-8").read())
        if len(found) != 1:
            fail("problem_statement/problem.%s.tex: %d \\problemname lines, not one"
                 % (language, len(found)))
        elif re.search(r"[\\{}$%~^&#_]", found[0]):
            fail("problem_statement/problem.%s.tex: markup in \\problemname{%s}"
                 % (language, found[0]))
        elif language == NAME_LANGUAGE and found[0].strip() != name:
            fail("problem_statement/problem.%s.tex: \\problemname{%s}, but DOMjudge would "
                 "name it %r from problem.yaml" % (language, found[0], name))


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
    pdf = os.path.join(package, "problem_statement", "problem.pdf")
    if os.path.exists(pdf):
        with open(pdf, "rb") as file:
            if file.read(5) != b"%PDF-":
                fail("problem_statement/problem.pdf is not a PDF file")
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
            # DOMjudge imports the zip: what is checked in the folder must be
            # what the zip holds, byte for byte.
            for name in sorted(set(entries) & files):
                with open(os.path.join(package, name), "rb") as file:
                    if packed.read(entries[name]) != file.read():
                        fail("the zip's %s differs from the folder's" % name)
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


def unpack_validator_as_domjudge(archive, folder):
    """The output validator's files as DOMjudge's import takes them from the
    zip: the folder of the first file under output_validators/ in zip order,
    no validator file outside it, every file stored by its base name, build
    and run made executable. False when the import would fail."""
    with zipfile.ZipFile(archive) as packed:
        entries = [i for i in packed.infolist()
                   if i.filename.startswith("output_validators/") and not i.is_dir()]
        if not entries:
            fail("the zip has no file under output_validators/")
            return False
        first = entries[0].filename
        prefix = first[:first.rfind("/") + 1]
        outside = [i.filename for i in entries if not i.filename.startswith(prefix)]
        if outside:
            fail("DOMjudge would refuse the zip (\"Found multiple custom output validators\"): "
                 "the first validator file is %s, and %s lies outside its folder"
                 % (first, outside[0]))
            return False
        os.mkdir(folder)
        for entry in entries:
            name = os.path.basename(entry.filename)
            path = os.path.join(folder, name)
            if os.path.exists(path):
                fail("DOMjudge would keep one of two validator files named %s" % name)
                return False
            with open(path, "wb") as file:
                file.write(packed.read(entry))
            os.chmod(path, 0o755 if name in ("build", "run") else 0o644)
    return True


def build_validator(source, work, archive):
    """Compiles the validator's source with DOMjudge's own line, where any
    warning is a failure, then builds it with the package's build script in a
    fresh folder, as the judges do (from the zip, where there is one, with the
    files as DOMjudge stores them); the script's program is the one run."""
    plain = os.path.join(work, "plain_validator")
    shutil.copytree(source, plain, symlinks=True)
    done = subprocess.run(["g++", "-Wall", "-O2", "-std=gnu++20", VALIDATOR_SOURCE, "-o", "run"],
                          cwd=plain, capture_output=True)
    if done.returncode != 0 or done.stdout or done.stderr:
        fail("the output validator does not compile cleanly with DOMjudge's line:\n"
             + done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace"))
    folder = os.path.join(work, "output_validator")
    if not archive:
        shutil.copytree(source, folder, symlinks=True)
    elif not unpack_validator_as_domjudge(archive, folder):
        return None
    done = subprocess.run(["./build"], cwd=folder, capture_output=True)
    if done.returncode != 0:
        fail("the output validator's build script failed:\n"
             + done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace"))
        return None
    return os.path.join(folder, "run")


def check_input_validator(package, work):
    program = os.path.join(work, "input_validator")
    done = subprocess.run(["g++", "-std=c++17", "-O2", "-o", program,
                           os.path.join(package, "input_validators", "validate.cpp")],
                          capture_output=True)
    if done.returncode != 0:
        fail("the input validator does not compile:\n" + done.stderr.decode(errors="replace"))
        return
    for what, data in INVALID_INPUTS:
        code, _, error = run([program], stdin_bytes=data)
        if code != REJECTED or not error.strip():
            fail("input validator on %s: exit %s, message %r, not 43 with a message"
                 % (what, code, error.decode(errors="replace")))
    print("input validator: refuses all %d malformed inputs" % len(INVALID_INPUTS), flush=True)


def check_answers(package, work, cases):
    """Every .ans is what the reference solution writes for its input."""
    program = os.path.join(work, "reference")
    source = os.path.join(package, "submissions", "accepted", "reference.cpp")
    done = subprocess.run(["g++", "-std=c++17", "-O2", "-o", program, source],
                          capture_output=True)
    if done.returncode != 0:
        fail("submissions/accepted/reference.cpp does not compile:\n"
             + done.stderr.decode(errors="replace"))
        return
    for name, input_path, answer_path in cases:
        code, output, _ = run([program], stdin_path=input_path)
        with open(answer_path, "rb") as answer:
            if code != 0 or output != answer.read():
                fail("%s.ans is not the reference solution's output (exit %s)" % (name, code))
    print("answers: all %d are the reference solution's output" % len(cases), flush=True)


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


def wrong_submissions(package, work):
    """(name, command) of every submission in wrong_answer, compiled."""
    submissions = []
    root = os.path.join(package, "submissions")
    accepted = os.listdir(os.path.join(root, "accepted"))
    if not any(n.endswith(".cpp") for n in accepted) or not any(n.endswith(".py") for n in accepted):
        fail("submissions/accepted: not one in C++ and one in Python 3 at least")
    folder = os.path.join(root, "wrong_answer")
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".cpp"):
            program = os.path.join(work, "submission-" + name[:-4])
            done = subprocess.run(["g++", "-std=c++17", "-O2", "-o", program, path],
                                  capture_output=True)
            if done.returncode != 0:
                fail("wrong_answer/%s does not compile:\n%s"
                     % (name, done.stderr.decode(errors="replace")))
                continue
            submissions.append((name, [program]))
        elif name.endswith(".py"):
            submissions.append((name, ["python3", path]))
        else:
            fail("submissions/wrong_answer/%s: neither C++ nor Python 3" % name)
    return submissions


def judge_submission(submission, cases, validator, flags, work):
    """(test, "accepted", "wrong" or what went wrong, message) for every test."""
    name, command = submission
    results = []
    for test, input_path, answer_path in cases:
        code, output, _ = run(command, stdin_path=input_path)
        if code != 0:
            results.append((test, "run error (exit %s)" % code, ""))
            continue
        verdict, message = judge(validator, flags, work, "wrong_answer/%s on %s" % (name, test),
                                 input_path, answer_path, output)
        results.append((test, {ACCEPTED: "accepted", REJECTED: "wrong"}.get(verdict, "failure"),
                        message))
    return submission, results


def show_results(name, results):
    """A wrong submission must fail a secret test by its output alone."""
    label = "wrong_answer/" + name
    for test, verdict, _ in results:
        if verdict not in ("accepted", "wrong"):
            fail("%s: %s on %s (a wrong answer must fail by its output alone)"
                 % (label, verdict, test))
    wrong = [(test, message) for test, verdict, message in results if verdict == "wrong"]
    if not wrong:
        fail("%s: passes every secret test" % label)
        return
    first, message = wrong[0]
    print("%s: fails %d of %d secret tests, first %s: %s"
          % (label, len(wrong), len(results), first, message), flush=True)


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
    check_config(package, config)
    flags = config.get("validator_flags", "").split()
    cases = test_cases(package)
    validator_source = check_layout(package, archive)
    work = tempfile.mkdtemp(prefix="problem-check-")
    try:
        check_input_validator(package, work)
        check_answers(package, work, cases)
        validator = build_validator(validator_source, work, archive)
        if validator is None:
            raise SystemExit(report())
        secret = [case for case in cases if case[0].startswith("secret/")]
        submissions = wrong_submissions(package, work)
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            jobs = [pool.submit(judge_submission, s, secret, validator, flags, work)
                    for s in submissions]
            for job in jobs:
                (name, _), results = job.result()
                show_results(name, results)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return report()


def report():
    if failures:
        print("problem package check: %d failures" % len(failures), flush=True)
        return 1
    print("problem package check: all passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
