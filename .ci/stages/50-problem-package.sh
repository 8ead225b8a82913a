#!/usr/bin/env bash
# Problem package: assembles the package and its zip from the build tree, the
# English statement's PDF included (pdflatex), then checks it:
# - problem/check_package.py: the layout, problem.yaml and what DOMjudge
#   reads from it and from .timelimit, the input validator on malformed
#   inputs, every .ans against the reference solution, every wrong
#   submission failing a secret test;
# - Kattis problemtools' verifyproblem, both versions kept in ../shared/tools
#   beside the clone (VERIFYPROBLEM and VERIFYPROBLEM_2024 name them where
#   they are elsewhere):
#   - the current one (lualatex, strict problem.yaml) on every part: config,
#     both statements as PDF, validators, data and every submission's
#     verdict. It cannot make HTML statements here and says so in NOTE lines,
#     which are shown and fail nothing;
#   - the 2024 one (pdflatex, plasTeX 2) on the config and both statements,
#     PDF and HTML.
#   Each must end with 0 errors, and warn of nothing but the licence (the
#   problem names none) and, in the 2024 one, the uuid it does not know;
# - the Russian statement's PDF made by the current version: its text, the
#   heading and the section titles included, must be there in Russian, and
#   lualatex must have found every character in its fonts.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
# The build and check_package.py; then what both verifyproblem wrappers
# install for themselves (LaTeX for both engines, the CMU fonts that hold
# the Russian letters under lualatex, pypy3, plasTeX 2), so that they find
# it here; pdftotext reads the Russian PDF.
ensure_packages cmake make g++ libc6-dev python3 texlive-latex-base \
  python3-yaml python3-plastex pypy3 texlive-luatex fonts-cmu texlive-latex-extra \
  texlive-fonts-recommended texlive-lang-cyrillic texlive-plain-generic tidy ghostscript \
  poppler-utils

jobs=${JOBS:-$(nproc)}
started=$SECONDS

cmake -S . -B build -DCHECKER_PROBLEM_PDF=ON >/dev/null
cmake --build build -j"$jobs" --target problem_package
python3 problem/check_package.py build/problem/twocolour build/problem/twocolour.zip
python3 - build/problem/twocolour.zip <<'PYTHON'
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
for name in ("problem_statement/problem.pdf", ".timelimit"):
    if name not in names:
        sys.exit("the zip has no " + name)
PYTHON
ls -l build/problem/twocolour.zip

verifyproblem=${VERIFYPROBLEM:-../shared/tools/verifyproblem}
verifyproblem_2024=${VERIFYPROBLEM_2024:-../shared/tools/verifyproblem-2024}
for tool in "$verifyproblem" "$verifyproblem_2024"; do
  if [[ ! -x $tool ]]; then
    echo "verifyproblem: $tool is not there (set VERIFYPROBLEM or VERIFYPROBLEM_2024 to its path)" >&2
    exit 1
  fi
done

# verify LABEL LOG ALLOWED_WARNING... -- COMMAND...: runs COMMAND into LOG,
# shows it, and fails unless it exits with 0 and sums up with 0 errors and
# no warning but the ALLOWED ones. A warning is the bare text (the 2024
# version) or "[twocolour.PART] WARNING: " and the text (the current one).
verify() {
  local label=$1 log=$2 allowed=() patterns=() status=0 summary errors warnings known
  shift 2
  while [[ $1 != -- ]]; do allowed+=("$1") patterns+=(-e "$1"); shift; done
  shift
  "$@" >"$log" 2>&1 || status=$?
  cat "$log"
  grep '^NOTE:' "$log" | sed "s/^/$label: /" || true
  summary=$(grep -E '^twocolour tested: ' "$log" || true)
  echo "$label: exit code $status, ${summary:-no summary line}"
  if [[ ! $summary =~ ^twocolour\ tested:\ ([0-9]+)\ errors?,\ ([0-9]+)\ warnings?$ ]]; then
    echo "$label: no summary line" >&2
    return 1
  fi
  errors=${BASH_REMATCH[1]} warnings=${BASH_REMATCH[2]}
  known=$(sed -E 's/^\[[^]]*\] WARNING: //' "$log" | grep -cxF "${patterns[@]}" || true)
  if ((status != 0 || errors != 0 || warnings != known)); then
    echo "$label: expected 0 errors and no warning but these:" >&2
    printf '  %s\n' "${allowed[@]}" >&2
    return 1
  fi
}

licence="License is 'unknown'"
verify verifyproblem build/problem/verifyproblem.log "$licence" -- \
  "$verifyproblem" build/problem/twocolour
verify verifyproblem-2024 build/problem/verifyproblem-2024.log \
  "$licence" "Unknown field 'uuid' provided in problem.yaml" -- \
  "$verifyproblem_2024" build/problem/twocolour -p config statement

# The Russian statement by the current version's problem2pdf (lualatex).
ru_pdf=build/problem/problem.ru.pdf
ru_log=build/problem/problem2pdf.ru.log
rm -f "$ru_pdf"
status=0
PROBLEMTOOLS_COMMAND=problem2pdf "$verifyproblem" --language ru -o "$ru_pdf" \
  build/problem/twocolour >"$ru_log" 2>&1 || status=$?
problems=()
((status == 0)) || problems+=("problem2pdf exited with $status")
[[ -s $ru_pdf ]] || problems+=("no PDF was made")
if grep -q 'Missing character' "$ru_log"; then
  grep 'Missing character' "$ru_log" | sort | uniq -c | head -5
  problems+=("its fonts lack characters of the text")
fi
if [[ -s $ru_pdf ]]; then
  text=$(pdftotext "$ru_pdf" -)
  for words in "Две краски" "Входные данные" "Выходные данные" "Дан неориентированный граф"; do
    grep -qF "$words" <<<"$text" || problems+=("the PDF's text has no \"$words\"")
  done
fi
if ((${#problems[@]})); then
  echo "problem2pdf --language ru (its log: $ru_log):" >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "problem2pdf --language ru: $ru_pdf shows the Russian text, heading and section titles included"
echo "problem package stage: $((SECONDS - started)) s"
