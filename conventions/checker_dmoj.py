# checker_dmoj.py: the two-colouring checker as a DMOJ checker module.
#
# In the problem's init.yml:   checker: checker_dmoj.py
# with checker-testlib, executable, in the same folder as this file.
#
# DMOJ calls check() inside the judge. It writes the test's input, the
# contestant's output and the jury's answer into a private temporary folder,
# runs checker-testlib from this file's folder on them (an argument list, no
# shell) and removes the folder again, whatever happens. The program's result
# becomes DMOJ's: accepted gives the test's points; a wrong answer or a
# presentation error gives none, with the program's standard-error line as the
# feedback; a checker failure raises InternalError with that line.
import os
import subprocess
import tempfile

from dmoj.error import InternalError
from dmoj.result import CheckerResult

PROGRAM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "checker-testlib")

# The exit codes of checker-testlib.
ACCEPTED = 0
WRONG_ANSWER = 1
PRESENTATION_ERROR = 2
FAILURE = 3


def _as_bytes(data):
    return data.encode("utf-8") if isinstance(data, str) else bytes(data)


def _report_line(stderr):
    """The first line of standard error, decoded, without its line end."""
    return stderr.split(b"\n", 1)[0].decode("utf-8", errors="replace")


def _run(judge_input, process_output, judge_output):
    with tempfile.TemporaryDirectory(prefix="checker-dmoj-") as folder:
        # Short names of their own, given relative to the folder: the
        # program refuses names with blanks and names over 255 bytes, and the
        # temporary folder's path may be either.
        for name, data in (("input.txt", judge_input), ("output.txt", process_output),
                           ("answer.txt", judge_output)):
            with open(os.path.join(folder, name), "wb") as file:
                file.write(_as_bytes(data))
        try:
            return subprocess.run([PROGRAM, "input.txt", "output.txt", "answer.txt"],
                                  cwd=folder, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  check=False)
        except OSError as error:
            raise InternalError("cannot run %s: %s" % (PROGRAM, error)) from error


def check(process_output, judge_output, judge_input, point_value, **kwargs):
    finished = _run(judge_input, process_output, judge_output)
    text = _report_line(finished.stderr)
    if finished.returncode == ACCEPTED:
        return CheckerResult(True, point_value)
    if finished.returncode in (WRONG_ANSWER, PRESENTATION_ERROR):
        return CheckerResult(False, 0, feedback=text)
    if finished.returncode == FAILURE:
        raise InternalError(text)
    # Killed, or not the program it should be.
    raise InternalError("%s ended with exit code %d: %s" % (PROGRAM, finished.returncode, text))
