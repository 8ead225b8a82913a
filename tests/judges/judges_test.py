# python3 judges_test.py sio2|hydro TOOL PROGRAMS KATTIS EXAMPLES: a testing
# system's own code reading our programs, each built from its single-file
# source with the system's own compiler line into PROGRAMS/<program>-russian/
# and, with the source's language line set to English,
# PROGRAMS/<program>-english/ (tests/judges/judges.cmake).
# - sio2: sioworkers' checker.py (TOOL is sio2-check) on checker-sio2: every
#   example and hostile outputs come to the verdict and score of the example,
#   with checker-kattis's judgement message on the same files as the one-line
#   comment SIO2 records; a failure is SIO2's system error.
# - hydro: hydrojudge's checkers.ts (TOOL is hydro-check) on checker-testlib
#   with the type testlib and on checker-kattis with the type kattis: every
#   example accepted where it is and rejected where it is not.
# When the tool cannot set itself up here (hydro-check without the npm
# registry), the test prints "<name> skipped: <reason>" and leaves the line in
# CHECKER_SKIP_NOTES.
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

SYSTEM, TOOL, PROGRAMS, KATTIS, EXAMPLES = sys.argv[1:6]

# A 3-vertex path: the right answer is NO, 2 vertices, 1 and 3.
PATH = b"3\n1 2\n2 3\n"


def Program(name, language="russian"):
    return os.path.join(PROGRAMS, "%s-%s" % (name, language), name)


def Examples():
    """(name, folder, expected exit code of checker) of every example."""
    for name in sorted(os.listdir(EXAMPLES)):
        folder = os.path.join(EXAMPLES, name)
        with open(os.path.join(folder, "expected-exit-code.txt")) as file:
            yield name, folder, int(file.read())


def KattisMessage(folder, input_name, output_name, *flags):
    """checker-kattis's judgement message on the files, without its LF."""
    with tempfile.TemporaryDirectory() as feedback, open(os.path.join(folder, output_name),
                                                         "rb") as output:
        subprocess.run([KATTIS, input_name, input_name, feedback, *flags], cwd=folder,
                       stdin=output, check=False)
        with open(os.path.join(feedback, "judgemessage.txt"), "rb") as file:
            return file.read().removesuffix(b"\n")


def Sio2(program, folder, names=("input.txt", "output.txt", "answer.txt")):
    """What sio2-check says SIO2 records: (code, percentage, comment) or the
    system error's text."""
    said = subprocess.run([sys.executable, TOOL, program, *names], cwd=folder,
                          capture_output=True, check=True).stdout.decode().rstrip("\n")
    if said.startswith("SystemError: "):
        return said
    found = re.fullmatch(r"result_code=(\w+) percentage=(\d+)/(\d+) string=(.*)", said)
    assert found, said
    comment = eval(found.group(4))  # the repr of bytes that sio2-check prints
    return found.group(1), int(found.group(2)) // int(found.group(3)), comment


class Sio2Reads(unittest.TestCase):
    def test_every_example(self):
        for name, folder, code in Examples():
            with self.subTest(name):
                got = Sio2(Program("checker-sio2"), folder)
                if code == 5:
                    # Shown as a system error; the test is not scored.
                    self.assertTrue(got.startswith("SystemError: Checker returned code(2)"), got)
                    continue
                message = KattisMessage(folder, "input.txt", "output.txt")
                self.assertEqual(got, ("OK", 100, message) if code == 0 else ("WA", 0, message))

    def test_hostile_outputs_keep_the_comment_one_line(self):
        outputs = [
            b"NO\r\n2\n1 3\n",
            b"YES\rNO\n",
            b"\n\nYES\n",
            b"\x00\x01\x1b[31m\x7f\x85\xe2\x80\xa8\xff\n",
            b"NO\n2\n1 3\n" + b"\x0c\x0b" * 100,
            b"A" * 255 + b"\n",
            b"\xff" * 300 + b"\n",
            b"\"<&>\" %s {}\n",
            b"NO\n2\n1 \xff\n",
            b"NO\n2\r\r1\r3\r",
        ]
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "in.txt"), "wb") as file:
                file.write(PATH)
            open(os.path.join(folder, "ans.txt"), "wb").close()
            for output in outputs:
                with self.subTest(output[:20]):
                    with open(os.path.join(folder, "out.txt"), "wb") as file:
                        file.write(output)
                    code, score, comment = Sio2(Program("checker-sio2"), folder,
                                                ("in.txt", "out.txt", "ans.txt"))
                    message = KattisMessage(folder, "in.txt", "out.txt")
                    self.assertEqual(comment, message)
                    self.assertNotIn(b"\n", comment)
                    self.assertLessEqual(len(comment), 1024)
                    self.assertEqual((code, score), ("OK", 100) if message == b"ok" else ("WA", 0))

    def test_english_as_the_jury_sets_it(self):
        for name, folder, code in Examples():
            with self.subTest(name):
                got = Sio2(Program("checker-sio2", "english"), folder)
                if code != 5:
                    self.assertEqual(got[2], KattisMessage(folder, "input.txt", "output.txt",
                                                           "english"))

    def test_another_count_of_names_is_a_failure_sio2_does_not_score(self):
        folder = os.path.join(EXAMPLES, "accepted-no")
        for names in (["input.txt", "output.txt"],
                      ["input.txt", "output.txt", "answer.txt", "extra"]):
            with self.subTest(len(names)):
                run = subprocess.run([Program("checker-sio2"), *names], cwd=folder,
                                     capture_output=True, check=False)
                self.assertEqual((run.returncode, run.stdout), (2, b""))
                self.assertTrue(run.stderr.startswith("ОШИБКА ".encode()), run.stderr)


class ToolUnavailable(Exception):
    pass


def Hydro(kind, program, folder):
    """Hydro's result as hydro-check prints it: a dict of status, score and
    message."""
    run = subprocess.run([TOOL, kind, program, "input.txt", "output.txt", "answer.txt"],
                         cwd=folder, capture_output=True, check=False)
    if run.returncode != 0 and b"npm install typescript failed" in run.stderr:
        raise ToolUnavailable(run.stderr.decode(errors="replace").strip())
    assert run.returncode == 0, run.stderr
    return json.loads(run.stdout)


ACCEPTED, WRONG_ANSWER, SYSTEM_ERROR = 1, 2, 8


class HydroReads(unittest.TestCase):
    def test_testlib_type(self):
        # A checker failure reads as a wrong answer on this type, whatever
        # the checker writes: the guide says why the kattis type is used.
        for name, folder, code in Examples():
            with self.subTest(name):
                got = Hydro("testlib", Program("checker-testlib"), folder)
                self.assertEqual((got["status"], got["score"]),
                                 (ACCEPTED, 100) if code == 0 else (WRONG_ANSWER, 0))

    def test_kattis_type(self):
        for name, folder, code in Examples():
            with self.subTest(name):
                got = Hydro("kattis", Program("checker-kattis"), folder)
                status = {0: ACCEPTED, 5: SYSTEM_ERROR}.get(code, WRONG_ANSWER)
                self.assertEqual(got["status"], status)
                self.assertEqual(got["score"], 100 if code == 0 else 0)
                if code != 5:
                    message = KattisMessage(folder, "input.txt", "output.txt")
                    self.assertEqual(got["message"], message.decode() + "\n")

    def test_kattis_type_in_english_as_the_jury_sets_it(self):
        folder = os.path.join(EXAMPLES, "wrong-count")
        got = Hydro("kattis", Program("checker-kattis", "english"), folder)
        message = KattisMessage(folder, "input.txt", "output.txt", "english")
        self.assertTrue(message.startswith(b"WA Wrong answer "), message)
        self.assertEqual(got["message"], message.decode() + "\n")


def Skip(reason):
    name = os.environ.get("CHECKER_TEST_NAME", "judges_test")
    line = "%s skipped: %s" % (name, reason)
    notes = os.environ.get("CHECKER_SKIP_NOTES")
    if notes:
        os.makedirs(notes, exist_ok=True)
        with open(os.path.join(notes, name), "w") as file:
            file.write(line + "\n")
    print(line)
    sys.exit(0)


if __name__ == "__main__":
    if SYSTEM == "hydro":
        # The first call sets the tool up (TypeScript from npm) and tells
        # whether it can run here.
        try:
            Hydro("kattis", Program("checker-kattis"), os.path.join(EXAMPLES, "accepted-yes"))
        except ToolUnavailable as unavailable:
            Skip(str(unavailable))
    tests = unittest.defaultTestLoader.loadTestsFromTestCase(
        Sio2Reads if SYSTEM == "sio2" else HydroReads)
    result = unittest.TextTestRunner(verbosity=2).run(tests)
    sys.exit(0 if result.wasSuccessful() else 1)
