# python3 checker_dmoj_test.py MODULE PROGRAM: the DMOJ checker module
# (conventions/checker_dmoj.py) against the built checker-testlib, with the
# stand-in for DMOJ's two classes (stand_in/dmoj) in place of the judge. Each
# test lays out a problem folder of its own, as a jury would: the module and
# the program side by side.
import importlib.machinery
import os
import shutil
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "stand_in"))

from dmoj.error import InternalError  # noqa: E402
from dmoj.result import CheckerResult  # noqa: E402

MODULE, PROGRAM = sys.argv[1], sys.argv[2]

# A 3-vertex path (the right answer: NO, 2 vertices, 1 and 3), and a triangle.
PATH = b"3\n1 2\n2 3\n"
TRIANGLE = b"3\n1 2\n2 3\n3 1\n"


class CheckerModule(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="checker-dmoj-test-")
        self.addCleanup(shutil.rmtree, self.scratch)
        # The module's own temporary folders go here, where the tests can see
        # that they are removed; the space checks that no path of the
        # temporary folder reaches the program's command line.
        self.temporary = os.path.join(self.scratch, "temporary files")
        os.mkdir(self.temporary)
        self.addCleanup(setattr, tempfile, "tempdir", tempfile.tempdir)
        tempfile.tempdir = self.temporary

    def problem_folder(self, program=PROGRAM):
        """A folder holding the module and, unless program is None, the program."""
        folder = tempfile.mkdtemp(prefix="problem-", dir=self.scratch)
        shutil.copy(MODULE, folder)
        if program is not None:
            shutil.copy(program, os.path.join(folder, "checker-testlib"))
        # Loaded afresh from that folder, as the judge loads it: the module
        # finds the program beside its own file.
        path = os.path.join(folder, os.path.basename(MODULE))
        module = types.ModuleType("checker_dmoj")
        module.__file__ = path
        importlib.machinery.SourceFileLoader("checker_dmoj", path).exec_module(module)
        return module

    def check(self, module, judge_input, process_output, point_value=7.5):
        # As the judge calls it: the outputs by position, the rest by name,
        # with more arguments than the module uses.
        try:
            return module.check(process_output, b"any answer\n", judge_input=judge_input,
                                point_value=point_value, submission_source=b"",
                                case_position=1, batch=None, binary_data=False)
        finally:
            self.assertEqual(os.listdir(self.temporary), [], "temporary files left behind")

    def test_verdicts_become_points_and_feedback(self):
        module = self.problem_folder()
        cases = [
            ("accepted", PATH, b"NO\n2\n1 3\n", True, 7.5, None),
            ("accepted, output given as text", TRIANGLE, "YES\n", True, 7.5, None),
            ("wrong answer", PATH, b"NO\n1\n2\n", False, 0,
             "wrong answer Неверное количество вершин 1 вместо 2"),
            ("wrong first line", TRIANGLE, b"NO\n", False, 0, 'wrong answer "NO" вместо "YES"'),
            ("presentation error", PATH, b"NO\n2,\n", False, 0,
             'wrong output format Вместо "2," ожидалось целое число'),
            ("extra output", PATH, b"NO\n2\n1 3\n4\n", False, 0,
             "wrong output format Лишняя информация в выходном файле"),
            ("missing end", PATH, b"NO\n", False, 0,
             "wrong output format Неожиданный конец файла, ожидалось целое число"),
            # Bytes that are not UTF-8 come back as the glyphs the program shows.
            ("a byte FF", PATH, b"\xff\x01", False, 0, 'wrong answer "\u00a0☺" вместо "NO"'),
        ]
        for name, judge_input, output, passed, points, feedback in cases:
            with self.subTest(name):
                result = self.check(module, judge_input, output)
                self.assertIsInstance(result, CheckerResult)
                self.assertEqual((result.passed, result.points, result.feedback),
                                 (passed, points, feedback))

    def test_a_checker_failure_raises_internal_error(self):
        module = self.problem_folder()
        with self.assertRaises(InternalError) as raised:
            self.check(module, b"3\n1 2\n2\n", b"NO\n1\n2\n")
        self.assertEqual(str(raised.exception),
                         "FAIL Неожиданный конец файла, ожидалось целое число (input.txt)")

    def test_a_missing_program_raises_internal_error(self):
        module = self.problem_folder(program=None)
        with self.assertRaises(InternalError) as raised:
            self.check(module, PATH, b"NO\n1\n2\n")
        self.assertIn("cannot run", str(raised.exception))
        self.assertIn("checker-testlib", str(raised.exception))

    def test_an_exit_code_of_no_verdict_raises_internal_error(self):
        stand_in = os.path.join(self.scratch, "stand-in")
        with open(stand_in, "w") as file:
            file.write("#!/bin/sh\necho 'killed by something' >&2\nexit 7\n")
        os.chmod(stand_in, 0o755)
        module = self.problem_folder(program=stand_in)
        with self.assertRaises(InternalError) as raised:
            self.check(module, PATH, b"NO\n1\n2\n")
        self.assertTrue(str(raised.exception).endswith("ended with exit code 7: killed by something"),
                        str(raised.exception))

    def test_the_program_gets_the_data_as_three_files_and_nothing_else(self):
        stand_in = os.path.join(self.scratch, "stand-in")
        record = os.path.join(self.scratch, "record")
        with open(stand_in, "w") as file:
            file.write('#!/bin/sh\n{ printf "%%s|" "$@"; cat "$1" "$2" "$3"; cat; } > "%s"\n'
                       'echo "ok YES" >&2\n' % record)
        os.chmod(stand_in, 0o755)
        module = self.problem_folder(program=stand_in)
        result = self.check(module, b"in\n", b"out\n")
        self.assertTrue(result.passed)
        with open(record, "rb") as file:
            self.assertEqual(file.read(), b"input.txt|output.txt|answer.txt|in\nout\nany answer\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
