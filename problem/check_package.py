#!/usr/bin/env python3
"""Self-check of the assembled problem package.

usage: check_package.py <package folder> [<package zip>] [--same-as <legacy package folder>]

The checks that the judges' own tools do not make (run those on the package
too: problemtools' verifyproblem on the legacy package, BAPCtools' bt all on
the one in problem format 2025-09; they check the config, the statements, the
input validator on every test, the output validator on every answer, and
every submission's verdict). The package's format is its problem.yaml's
problem_format_version: none is the legacy format.

For a legacy package this script checks the layout a Kattis-format judge
expects, what problemtools asks of a legacy problem.yaml and what DOMjudge's
import reads from it and from .timelimit (the name and the time limit), and
builds the output validator (its one file) with DOMjudge's compiler line and
with the package's build script, each in a fresh temporary folder (the second
from the zip's files as DOMjudge's import keeps them, each by its base name).

For a package in format 2025-09 it checks what BAPCtools reads, where BAPCtools
would stop, warn or judge otherwise: the folder's name and that its folder
holds no other problem, statement/ and output_validator/, problem.yaml (its
keys, a name for each statement, the time limit), data/test_group.yaml's
output_validator_args, and builds the output validator with the package's
build script in a fresh temporary folder, from the zip's files where there is
a zip. With --same-as it also holds the package to the legacy one: the same
uuid, names and time limit, and the same tests, validators, submissions and
statement sources, byte for byte.

For both, the zip must hold the folder's files byte for byte; the script runs
the input validator on a table of malformed inputs (each must be refused),
compares every .ans with the reference solution's output, and runs every
wrong submission on the secret tests: each must fail at least one of them,
whatever the samples show. Prints every failure and exits with 1 if there is
any.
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
# Problem format 2025-09, the one BAPCtools reads.
FORMAT_2025 = "2025-09"
# The keys of a 2025-09 problem.yaml and of its limits that BAPCtools knows;
# any other is a warning there, and validation and validator_flags, the legacy
# keys, are reported as deprecated.
KNOWN_KEYS_2025 = {
    "problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license",
    "rights_owner", "embargo_until", "limits", "keywords", "languages", "allow_file_writing",
    "constants", "verified", "comment", "ans_is_output",
}
KNOWN_LIMITS_2025 = {
    "time_multipliers", "time_limit", "time_resolution", "memory", "output", "code",
    "compilation_time", "compilation_memory", "validation_time", "validation_memory",
    "validation_output", "validation_passes", "generator_time", "visualizer_time",
}
# The output validator's arguments in data/test_group.yaml: english for its
# comments, and the two words that tell BAPCtools the validator is strict on
# case and blanks (else BAPCtools expects answers with them changed accepted).
VALIDATOR_ARGS_2025 = ("english", "case_sensitive", "space_change_sensitive")
SHORT_NAME = re.compile(r"[a-z0-9]{1,255}")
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


def statement_name(path, label):
    """The one plain \\problemname of a statement, or None after a failure."""
    found = re.findall(r"\\problemname{(.*)}", open(path, encoding="utf-8").read())
    if len(found) != 1:
        fail("%s: %d \\problemname lines, not one" % (label, len(found)))
    elif re.search(r"[\\{}$%~^&#_]", found[0]):
        fail("%s: markup in \\problemname{%s}" % (label, found[0]))
    else:
        return found[0].strip()
    return None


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
        label = "problem_statement/problem.%s.tex" % language
        found = statement_name(path, label)
        if found is not None and language == NAME_LANGUAGE and found != name:
            fail("%s: \\problemname{%s}, but DOMjudge would name it %r from problem.yaml"
                 % (label, found, name))


def check_config_2025(package, config):
    """What BAPCtools reads from a 2025-09 problem.yaml and the statements."""
    if config.get("type") != "pass-fail":
        fail("problem.yaml: type is %r, not pass-fail" % config.get("type"))
    for key in config:
        top, _, sub = key.partition(".")
        if top not in KNOWN_KEYS_2025:
            fail("problem.yaml: %s, a key BAPCtools does not take in format %s"
                 % (top, FORMAT_2025))
        elif top == "limits" and sub and sub not in KNOWN_LIMITS_2025:
            fail("problem.yaml: limits.%s, a limit BAPCtools does not know" % sub)
    if not UUID.fullmatch(config.get("uuid", "")):
        fail("problem.yaml: uuid is %r, not a UUID" % config.get("uuid"))
    if config.get("limits.time_limit") != TIME_LIMIT:
        fail("problem.yaml: limits.time_limit is %r, not %s"
             % (config.get("limits.time_limit"), TIME_LIMIT))
    # BAPCtools warns about the files that held the time limit before.
    for name in (".timelimit", "domjudge-problem.ini"):
        if os.path.exists(os.path.join(package, name)):
            fail("%s: BAPCtools warns that it is deprecated (limits.time_limit holds the "
                 "time limit)" % name)
    # name: a map by language. BAPCtools takes a statement for each language
    # that has both a name and a statement/problem.<language>.tex, reports an
    # error for either without the other, and warns where the name and a
    # plain \problemname differ.
    if config.get("name"):
        fail("problem.yaml: name is one string, not a map with %s" % " and ".join(LANGUAGES))
    names = {key[5:]: value for key, value in config.items() if key.startswith("name.")}
    folder = os.path.join(package, "statement")
    held = os.listdir(folder) if os.path.isdir(folder) else []
    found = sorted(n[8:-4] for n in held if n.startswith("problem.") and n.endswith(".tex"))
    if sorted(names) != sorted(LANGUAGES) or found != sorted(LANGUAGES):
        fail("problem.yaml names %s and statement/ holds problem.<language>.tex for %s, "
             "not both %s" % (sorted(names), found, sorted(LANGUAGES)))
    for language in sorted(set(names) & set(found)):
        label = "statement/problem.%s.tex" % language
        plain = statement_name(os.path.join(folder, "problem.%s.tex" % language), label)
        if plain is not None and plain != " ".join(names[language].split()):
            fail("%s: \\problemname{%s}, but problem.yaml names it %r"
                 % (label, plain, names[language]))


def read_validator_args_2025(package):
    """data/test_group.yaml's output_validator_args, a list in brackets on one
    line (the file the build writes), as a list of words."""
    path = os.path.join(package, "data", "test_group.yaml")
    if not os.path.isfile(path):
        fail("data/test_group.yaml is missing (it holds the output validator's arguments)")
        return []
    args = None
    for line in open(path, encoding="utf-8"):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        key, _, value = line.partition(":")
        value = value.strip()
        if key != "output_validator_args" or not re.fullmatch(r"\[[^\[\]]*\]", value):
            fail("data/test_group.yaml: %r, not output_validator_args: [word, ...]"
                 % line.strip())
            continue
        args = [word.strip() for word in value[1:-1].split(",") if word.strip()]
    if args is None:
        fail("data/test_group.yaml has no output_validator_args")
        return []
    missing = [word for word in VALIDATOR_ARGS_2025 if word not in args]
    if missing:
        fail("data/test_group.yaml: output_validator_args %s lack %s" % (args, missing))
    return args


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


def check_layout(package, archive, modern):
    """The files' layout and the zip; the output validator's folder."""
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
    if modern:
        # BAPCtools takes the problem's folder name for its short name and
        # warns at any other; it takes the folder above for the contest and
        # refuses a legacy package there, so the folder holds this one alone.
        if not SHORT_NAME.fullmatch(os.path.basename(package)):
            fail("the folder's name %r is not a short name (%s)"
                 % (os.path.basename(package), SHORT_NAME.pattern))
        parent = os.path.dirname(package)
        beside = [n for n in os.listdir(parent) if n != os.path.basename(package)
                  and os.path.isfile(os.path.join(parent, n, "problem.yaml"))]
        if beside:
            fail("%s holds other problems beside this one: %s" % (parent, sorted(beside)))
        for legacy in ("problem_statement", "output_validators"):
            if os.path.exists(os.path.join(package, legacy)):
                fail("%s/: a legacy folder in a package of format %s" % (legacy, FORMAT_2025))
        validator = "output_validator"
    else:
        validators = os.listdir(os.path.join(package, "output_validators"))
        if len(validators) != 1:
            fail("output_validators holds %d programs, not one" % len(validators))
        validator = "output_validators/" + validators[0]
    # Flat: DOMjudge stores every file by its base name. The build script
    # compiles the one C++ file; DOMjudge, problemtools and BAPCtools run it.
    folder = os.path.join(package, validator)
    held = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if held != sorted(VALIDATOR_FILES):
        fail("%s holds %s, not %s" % (validator, held, sorted(VALIDATOR_FILES)))
    if not os.access(os.path.join(folder, "build"), os.X_OK):
        fail("%s/build is not executable" % validator)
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
            entry = entries.get(validator + "/build")
            if entry is None or not (entry.external_attr >> 16) & 0o100:
                fail("the zip's build script is missing or not executable")
    return folder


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


def unpack_validator(archive, folder):
    """The output validator's files from a 2025-09 zip, as BAPCtools takes
    them: everything under output_validator/, the modes kept."""
    with zipfile.ZipFile(archive) as packed:
        entries = [i for i in packed.infolist()
                   if i.filename.startswith("output_validator/") and not i.is_dir()]
        if not entries:
            fail("the zip has no file under output_validator/")
            return False
        for entry in entries:
            path = os.path.join(folder, entry.filename[len("output_validator/"):])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as file:
                file.write(packed.read(entry))
            os.chmod(path, (entry.external_attr >> 16) & 0o777 or 0o644)
    return True


def build_validator(source, work, archive, modern):
    """Legacy: compiles the validator's source with DOMjudge's own line, where
    any warning is a failure. Then builds it with the package's build script
    in a fresh folder, as the judges do (from the zip, where there is one,
    with the files as DOMjudge or BAPCtools takes them); the script's program
    is the one run."""
    if not modern:
        plain = os.path.join(work, "plain_validator")
        shutil.copytree(source, plain, symlinks=True)
        done = subprocess.run(["g++", "-Wall", "-O2", "-std=gnu++20", VALIDATOR_SOURCE, "-o",
                               "run"], cwd=plain, capture_output=True)
        if done.returncode != 0 or done.stdout or done.stderr:
            fail("the output validator does not compile cleanly with DOMjudge's line:\n"
                 + done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace"))
    folder = os.path.join(work, "output_validator")
    if not archive:
        shutil.copytree(source, folder, symlinks=True)
    elif modern:
        if not unpack_validator(archive, folder):
            return None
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


def package_files(package, modern):
    """{name in the legacy layout: path} of the files that both packages hold
    alike: the tests, the validators, the submissions and the statements'
    sources (problem.yaml, data/test_group.yaml and the statement PDF differ)."""
    statement = "statement" if modern else "problem_statement"
    files = {}
    for root, _, names in os.walk(package):
        for name in names:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, package).replace(os.sep, "/")
            top, _, rest = relative.partition("/")
            if top == statement and rest.endswith(".tex"):
                files["problem_statement/" + rest] = path
            elif modern and top == "output_validator":
                files["output_validator/" + rest] = path
            elif not modern and top == "output_validators":
                files["output_validator/" + rest.partition("/")[2]] = path
            elif top in ("data", "input_validators", "submissions") and \
                    relative != "data/test_group.yaml":
                files[relative] = path
    return files


def check_same_as_legacy(package, config, args, legacy):
    """The 2025-09 package against the legacy one it was made from."""
    if not os.path.isfile(os.path.join(legacy, "problem.yaml")):
        fail("%s is not a package folder: it has no problem.yaml" % legacy)
        return
    old = read_config(legacy)
    if "problem_format_version" in old:
        fail("%s is not a legacy package" % legacy)
        return
    if config.get("uuid") != old.get("uuid"):
        fail("uuid %s, but the legacy package's is %s" % (config.get("uuid"), old.get("uuid")))
    if config.get("name.en") != old.get("name"):
        fail("name.en %r, but the legacy package's name is %r"
             % (config.get("name.en"), old.get("name")))
    path = os.path.join(legacy, ".timelimit")
    if os.path.isfile(path) and open(path, encoding="utf-8").read().strip() != \
            config.get("limits.time_limit"):
        fail("limits.time_limit differs from the legacy package's .timelimit")
    flags = old.get("validator_flags", "").split()
    if [word for word in args if word not in ("case_sensitive", "space_change_sensitive")] != flags:
        fail("output_validator_args %s, but the legacy package's validator_flags are %s"
             % (args, flags))
    ours, theirs = package_files(package, True), package_files(legacy, False)
    if set(ours) != set(theirs):
        fail("the packages hold different files: %s" % sorted(set(ours) ^ set(theirs))[:10])
    for name in sorted(set(ours) & set(theirs)):
        with open(ours[name], "rb") as mine, open(theirs[name], "rb") as other:
            if mine.read() != other.read():
                fail("%s differs from the legacy package's" % name)
    print("same as %s: %d files, the uuid, the names, the time limit and the validator's "
          "flags" % (legacy, len(ours)), flush=True)


def main():
    arguments = sys.argv[1:]
    legacy = None
    if len(arguments) >= 2 and arguments[-2] == "--same-as":
        legacy = os.path.abspath(arguments[-1])
        arguments = arguments[:-2]
    if len(arguments) not in (1, 2) or any(a.startswith("--") for a in arguments):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    package = os.path.abspath(arguments[0])
    archive = arguments[1] if len(arguments) == 2 else None
    if not os.path.isfile(os.path.join(package, "problem.yaml")):
        fail("%s is not a package folder: it has no problem.yaml" % package)
        return report()
    if archive and not os.path.isfile(archive):
        fail("there is no package zip " + archive)
        return report()
    config = read_config(package)
    version = config.get("problem_format_version")
    modern = version is not None
    if modern and version != FORMAT_2025:
        fail("problem.yaml: problem_format_version %r, neither legacy (none) nor %s"
             % (version, FORMAT_2025))
        return report()
    if legacy and not modern:
        fail("--same-as compares a package of format %s with a legacy one" % FORMAT_2025)
        return report()
    if modern:
        print("format %s, as BAPCtools reads it" % FORMAT_2025, flush=True)
        check_config_2025(package, config)
        flags = read_validator_args_2025(package)
        if legacy:
            check_same_as_legacy(package, config, flags, legacy)
    else:
        check_config(package, config)
        flags = config.get("validator_flags", "").split()
    cases = test_cases(package)
    validator_source = check_layout(package, archive, modern)
    work = tempfile.mkdtemp(prefix="problem-check-")
    try:
        check_input_validator(package, work)
        check_answers(package, work, cases)
        validator = build_validator(validator_source, work, archive, modern)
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
