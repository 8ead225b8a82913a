# python3 pc2_result_test.py PC2_PROGRAM KATTIS_PROGRAM EXAMPLES: checker-pc2's
# result file read as PC^2 reads it. PC^2's own code is not run here: Pc2Reads
# below holds its result-reading rules (its Executable, XMLResultsParser and
# JudgementUtilities), with Python's XML parser in place of its own. Every
# example, and outputs that hold markup, control bytes, bytes FF and FE and
# comments of 255 bytes, must come to the right judgement, with the status
# line that checker-kattis writes on the same files as the judges' comment.
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

PC2, KATTIS, EXAMPLES = sys.argv[1], sys.argv[2], sys.argv[3]

# PC^2's default judgements, exactly, in their order.
JUDGEMENTS = [
    "Yes",
    "No - Compilation Error",
    "No - Run-time Error",
    "No - Time Limit Exceeded",
    "No - Wrong Answer",
    "No - Excessive Output",
    "No - Output Format Error",
    "No - Other - Contact Staff",
]


class Unjudged(Exception):
    """An execution error: PC^2's auto-judge hands the run back unjudged."""


def Trimmed(text):
    # Java's trim(): every character up to U+0020 off both ends.
    start, end = 0, len(text)
    while start < end and text[start] <= " ":
        start += 1
    while end > start and text[end - 1] <= " ":
        end -= 1
    return text[start:end]


def Pc2Reads(path, resfile):
    """(judgement, passed, comment) as PC^2 takes the result file."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError):
        # Undetermined, which it judges as the third judgement.
        return JUDGEMENTS[2], False, None
    outcome = root.get("outcome") if root.tag == "result" else None
    if outcome is None or root.get("security") != resfile:
        raise Unjudged(path)
    comment = root.text or ""
    if outcome.lower() == "accepted":
        return JUDGEMENTS[0], True, comment
    for judgement in JUDGEMENTS:
        if Trimmed(outcome).lower() == judgement.lower():
            # A judgement, but no passed test: only "accepted" is one.
            return judgement, False, comment
    return JUDGEMENTS[2], False, comment


# The judgement each status of the status line must come to.
STATUS_JUDGEMENT = [
    ("ok", JUDGEMENTS[0]),
    ("WA ", "No - Wrong Answer"),
    ("PE ", "No - Output Format Error"),
    ("ОШИБКА", "No - Other - Contact Staff"),
    ("FAIL", "No - Other - Contact Staff"),
]

# A 3-vertex path: the right answer is NO, 2 vertices, 1 and 3.
PATH = b"3\n1 2\n2 3\n"


class Pc2Model(unittest.TestCase):
    """The model's own rules, on files written by hand."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pc2-model-")
        self.addCleanup(shutil.rmtree, self.folder)

    def Read(self, text, resfile="r.txt"):
        path = os.path.join(self.folder, "r.txt")
        with open(path, "wb") as f:
            f.write(text)
        return Pc2Reads(path, resfile)

    def test_rules(self):
        self.assertEqual(self.Read(b'<result outcome="ACCEPTED" security="r.txt">x</result>'),
                         ("Yes", True, "x"))
        self.assertEqual(self.Read(b'<result outcome=" no - wrong answer " security="r.txt"/>'),
                         ("No - Wrong Answer", False, ""))
        # "Yes" names a judgement but passes no test.
        self.assertEqual(self.Read(b'<result outcome="Yes" security="r.txt"/>')[:2], ("Yes", False))
        self.assertEqual(self.Read(b'<result outcome="Wrong Answer" security="r.txt"/>')[0],
                         "No - Run-time Error")
        self.assertEqual(self.Read(b'<result outcome="accepted" security="r.txt">a &')[0],
                         "No - Run-time Error")
        self.assertEqual(Pc2Reads(os.path.join(self.folder, "none.txt"), "none.txt")[0],
                         "No - Run-time Error")
        for unjudged in [b'<result outcome="accepted" security="other.txt"/>',
                         b'<result outcome="accepted"/>', b'<result security="r.txt"/>',
                         b'<verdict outcome="accepted" security="r.txt"/>']:
            with self.assertRaises(Unjudged):
                self.Read(unjudged)


class Pc2ResultFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pc2-result-")
        self.addCleanup(shutil.rmtree, self.folder)

    def Files(self, files):
        for name, data in files.items():
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(data)

    def Judge(self, input_name, output_name, answer_name, resfile="142XRSAM.1.txt", flags=()):
        """checker-pc2's run and what PC^2 makes of its result file; checker-kattis's
        judgement message on the same files."""
        run = subprocess.run([PC2, input_name, output_name, answer_name, resfile, *flags],
                             cwd=self.folder, capture_output=True, stdin=subprocess.DEVNULL)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout + run.stderr, b"")
        with open(os.path.join(self.folder, resfile), "rb") as f:
            raw = f.read()
        # One line, ended by LF.
        self.assertTrue(raw.endswith(b"</result>\n"), raw)
        self.assertEqual(raw.count(b"\n"), 1, raw)
        read = Pc2Reads(os.path.join(self.folder, resfile), resfile)
        feedback = tempfile.mkdtemp(dir=self.folder)
        with open(os.path.join(self.folder, output_name), "rb") as output:
            subprocess.run([KATTIS, input_name, answer_name, feedback, *flags], cwd=self.folder,
                           stdin=output, capture_output=True)
        with open(os.path.join(feedback, "judgemessage.txt"), "rb") as f:
            message = f.read().decode("utf-8")
        return read, message

    def ExpectJudged(self, read, message):
        """The judgement the status line calls for, and the line as the comment."""
        self.assertTrue(message.endswith("\n"))
        line = message[:-1]
        expected = [j for status, j in STATUS_JUDGEMENT if line.startswith(status)]
        self.assertEqual(len(expected), 1, line)
        self.assertEqual(read, (expected[0], expected[0] == "Yes", line))

    def test_examples_come_to_their_judgements(self):
        for example in sorted(os.listdir(EXAMPLES)):
            with self.subTest(example=example):
                folder = os.path.join(EXAMPLES, example)
                for name in ("input.txt", "output.txt", "answer.txt"):
                    shutil.copy(os.path.join(folder, name), self.folder)
                read, message = self.Judge("input.txt", "output.txt", "answer.txt")
                self.ExpectJudged(read, message)
                with open(os.path.join(folder, "expected-console.txt"), encoding="utf-8", newline="") as f:
                    console = f.read()
                # The console's line, without its " \r\n".
                self.assertEqual(read[2], console[:-3].rstrip(" "))

    def test_hostile_outputs_give_files_a_parser_reads_back(self):
        outputs = {
            "markup": b'<&">\n',
            "markup after NO": b"NO\n2\n1 &<\"'>]]>\n",
            "a closing tag": b"</result><result outcome=\"accepted\">\n",
            "a declaration": b'<?xml version="1.0"?><!-- -->\n',
            "an entity": b"&amp;&#0;&lt\n",
            "control bytes": bytes(range(1, 10)) + bytes(range(11, 32)) + b"\x7f\n",
            "a CR inside": b"YES\rNO\n",
            "CR LF": b"NO\r\n2\r\n1 3\r\n",
            "a NUL byte": b"N\x00O\n",
            "bytes FF and FE": b"\xff\xfeYES\n",
            "a byte FF alone": b"\xff\n",
            "not UTF-8": b"\xc3\x28\xa0\xa1\xe2\x82\n",
            "a long first line": b"<" * 300 + b"\n",
            "a long token": b"NO\n2\n" + b"&" * 300 + b"\n",
            "a long line of quotes": b'"' * 300 + b"\n",
            "empty": b"",
            "right": b"NO\n2\n1 3\n",
            "right then markup": b"NO\n2\n1 3\n<\n",
        }
        for name, output in outputs.items():
            for flags in ((), ("english",)):
                with self.subTest(output=name, flags=flags):
                    self.Files({"in.txt": PATH, "out.txt": output, "ans.txt": b""})
                    read, message = self.Judge("in.txt", "out.txt", "ans.txt", flags=flags)
                    self.ExpectJudged(read, message)

    def test_comments_of_255_bytes_are_read_back_whole(self):
        # The comment quotes the output and is cut at 255 bytes, each one
        # glyph: the status, a space and 255 characters.
        statuses = {"WA": "WA Неверный ответ ", "PE": "PE Неверный формат вывода "}
        outputs = {
            "markup": (b"<" * 254 + b"\n", "WA"),
            "quotation marks": (b'"' * 254 + b"\n", "WA"),
            "bytes FF": (b"\xff" * 254 + b"\n", "WA"),
            "ampersands in a token": (b"NO\n2\n" + b"&" * 250 + b"\n", "PE"),
        }
        for name, (output, status) in outputs.items():
            with self.subTest(output=name):
                self.Files({"in.txt": PATH, "out.txt": output, "ans.txt": b""})
                read, message = self.Judge("in.txt", "out.txt", "ans.txt")
                self.ExpectJudged(read, message)
                self.assertTrue(read[2].startswith(statuses[status]))
                self.assertEqual(len(read[2]) - len(statuses[status]), 255)

    def test_a_failure_is_written_for_a_person_to_look_at(self):
        self.Files({"in.txt": b"3\n1 <\n", "out.txt": b"NO\n", "ans.txt": b""})
        read, message = self.Judge("in.txt", "out.txt", "ans.txt")
        self.ExpectJudged(read, message)
        self.assertEqual(read[0], "No - Other - Contact Staff")

    def test_security_is_the_name_as_given(self):
        self.Files({"in.txt": PATH, "out.txt": b"YES\n", "ans.txt": b""})
        for resfile in ["142XRSAM.1.txt", "a&b<c>d\"e'f.txt", "тест.xml",
                        os.path.join(self.folder, "absolute.txt")]:
            with self.subTest(resfile=resfile):
                read, message = self.Judge("in.txt", "out.txt", "ans.txt", resfile=resfile)
                self.ExpectJudged(read, message)
                self.assertEqual(read[0], "No - Wrong Answer")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
