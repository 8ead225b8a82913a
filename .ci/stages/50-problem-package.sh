#!/usr/bin/env bash
# Problem package: assembles the package and its zip from the build tree, the
# English statement's PDF included (pdflatex), then checks it twice:
# - problem/check_package.py: the layout and what DOMjudge reads from
#   problem.yaml, the input validator on malformed inputs, every .ans against
#   the reference solution, every wrong submission failing a secret test;
# - Kattis problemtools' verifyproblem (kept in ../shared/tools beside the
#   clone; its wrapper installs what it needs, LaTeX included) on every part:
#   config, both statements (problem2pdf and problem2html), validators, data
#   and every submission's verdict. It must end with 0 errors and no warning
#   but the one about the licence: the problem names none. VERIFYPROBLEM
#   names the tool where it is elsewhere.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev python3 texlive-latex-base

jobs=${JOBS:-$(nproc)}
started=$SECONDS

cmake -S . -B build -DCHECKER_PROBLEM_PDF=ON >/dev/null
cmake --build build -j"$jobs" --target problem_package
python3 problem/check_package.py build/problem/twocolour build/problem/twocolour.zip
python3 - build/problem/twocolour.zip <<'PYTHON'
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
if "problem_statement/problem.pdf" not in names:
    sys.exit("the zip has no problem_statement/problem.pdf")
PYTHON
ls -l build/problem/twocolour.zip

verifyproblem=${VERIFYPROBLEM:-../shared/tools/verifyproblem}
if [[ ! -x $verifyproblem ]]; then
  echo "verifyproblem: $verifyproblem is not there (set VERIFYPROBLEM to its path)" >&2
  exit 1
fi
log=build/problem/verifyproblem.log
status=0
"$verifyproblem" build/problem/twocolour >"$log" 2>&1 || status=$?
cat "$log"
summary=$(grep -E '^twocolour tested: ' "$log" || true)
echo "verifyproblem: exit code $status, ${summary:-no summary line}"
if ((status != 0)) || [[ $summary != "twocolour tested: 0 errors, 1 warning" ]] ||
  ! grep -qx "License is 'unknown'" "$log"; then
  echo "verifyproblem: expected 0 errors and the licence warning alone" >&2
  exit 1
fi
echo "problem package stage: $((SECONDS - started)) s"
