# cmake -DNOTES=<directory> -DNAME=<test> -DREASON=<text> -P skip_note.cmake:
# for a test that cannot run here, prints "<test> skipped: <text>" (which the
# test's SKIP_REGULAR_EXPRESSION takes as a skip) and leaves the same line in
# the directory that the CTest run prints after the tests.
set(line "${NAME} skipped: ${REASON}")
file(WRITE "${NOTES}/${NAME}" "${line}\n")
message("${line}")
