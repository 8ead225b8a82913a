#!/usr/bin/env bash
# Problem package: assembles the package and its zip from the build tree, the
# English statement's PDF included (pdflatex), and the same problem in
# problem format 2025-09 with its zip, then checks them:
# - problem/check_package.py on each: the layout, problem.yaml and what
#   DOMjudge reads from it and from .timelimit (legacy) or what BAPCtools
#   reads (2025-09, which is held to the legacy package too: the same uuid,
#   tests, validators and submissions), the input validator on malformed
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
#   lualatex must have found every character in its fonts;
# - BAPCtools (../shared/tools/bt, or BT) on the package in format 2025-09,
#   alone in a contest folder: bt all must exit with 0 and print no ERROR or
#   WARNING line, and give every submission the verdict of its folder; then
#   bt pdf --lang en must make the English statement. BAPCtools has no
#   Russian strings for its statement class, so the Russian one is not built
#   there.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
# The build and check_package.py; then what both verifyproblem wrappers
# install for themselves (LaTeX for both engines, the CMU fonts that hold
# the Russian letters under lualatex, pypy3, plasTeX 2), so that they find
# it here; pdftotext reads the Russian PDF. Last, what the bt wrapper
# installs for BAPCtools (its Python libraries, latexmk, texlive-science).
ensure_packages cmake make g++ libc6-dev python3 texlive-latex-base \
  python3-yaml python3-plastex pypy3 texlive-luatex fonts-cmu texlive-latex-extra \
  texlive-fonts-recommended texlive-lang-cyrillic texlive-plain-generic tidy ghostscript \
  poppler-utils python3-ruamel.yaml python3-colorama python3-dateutil python3-matplotlib \
  python3-requests python3-pygments latexmk texlive-science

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
modern=build/problem/2025-09/twocolour
python3 problem/check_package.py "$modern" build/problem/twocolour-2025-09.zip \
  --same-as build/problem/twocolour
ls -l build/problem/twocolour.zip build/problem/twocolour-2025-09.zip

verifyproblem=${VERIFYPROBLEM:-../shared/tools/verifyproblem}
verifyproblem_2024=${VERIFYPROBLEM_2024:-../shared/tools/verifyproblem-2024}
bt=${BT:-../shared/tools/bt}
for tool in "$verifyproblem" "$verifyproblem_2024" "$bt"; do
  if [[ ! -x $tool ]]; then
    echo "$tool is not there (set VERIFYPROBLEM, VERIFYPROBLEM_2024 or BT to its path)" >&2
    exit 1
  fi
done
bt=$(cd "$(dirname "$bt")" && pwd)/$(basename "$bt")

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

# BAPCtools on a copy of the package in format 2025-09, alone in its contest
# folder (bt pdf writes problem.en.pdf into the problem's folder; the build's
# folder stays what its zip holds). bt exits with 1 at any warning or error,
# also those it prints without the word (the coloured lines of its progress
# bars); its progress bars end in carriage returns, read as line ends here.
# Its colour codes are left out before the log is read: bt strips them itself
# only when not on a terminal and only when the variable CI is not set, and
# CI machines set it.
contest=build/problem/bapctools
rm -rf "$contest"
mkdir -p "$contest"
cp -a "$modern" "$contest/"
bt_log=build/problem/bt-all.log
status=0
(cd "$contest" && "$bt" all) >"$bt_log" 2>&1 || status=$?
problems=()
((status == 0)) || problems+=("bt all exited with $status")
lines=$(tr '\r' '\n' <"$bt_log" | sed -E $'s/\e\\[[0-9;?]*[A-Za-z]//g')
if grep -E 'WARNING|ERROR' <<<"$lines"; then
  problems+=("bt all printed the ERROR or WARNING lines above")
fi
# Each submission's summary: "<folder>/<file>: <verdict> <time> @ <test> ...
# slowest: ...". Each must be there once, AC in accepted, WA in wrong_answer.
declare -A expected=([accepted]=AC [wrong_answer]=WA)
count=0
for path in "$contest"/twocolour/submissions/*/*; do
  folder=$(basename "$(dirname "$path")") name=$(basename "$path")
  verdicts=$(grep -oE "(^| )$folder/${name//./\\.}: +[A-Z]+ .*slowest:" <<<"$lines" |
    sed -E 's/^ ?[^:]*: +([A-Z]+) .*/\1/' | sort -u || true)
  if [[ $verdicts != "${expected[$folder]:-none}" ]]; then
    problems+=("$folder/$name: verdict ${verdicts:-not shown}, not ${expected[$folder]:-a known one}")
  fi
  count=$((count + 1))
done
echo "bt all: exit code $status, $count submissions (its log: $bt_log)"
if ((${#problems[@]})); then
  echo "bt all (its log: $bt_log):" >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi

pdf_log=build/problem/bt-pdf.log
en_pdf=$contest/twocolour/problem.en.pdf
status=0
(cd "$contest/twocolour" && "$bt" pdf --lang en) >"$pdf_log" 2>&1 || status=$?
cat "$pdf_log"
problems=()
((status == 0)) || problems+=("bt pdf --lang en exited with $status")
! grep -E 'WARNING|ERROR' "$pdf_log" >/dev/null || problems+=("it printed an ERROR or WARNING line")
[[ -s $en_pdf ]] || problems+=("no $en_pdf was made")
if [[ -s $en_pdf ]]; then
  text=$(pdftotext "$en_pdf" -)
  for words in "Two Colours" "Input" "Output" "You are given an undirected graph"; do
    grep -qF "$words" <<<"$text" || problems+=("the PDF's text has no \"$words\"")
  done
fi
if ((${#problems[@]})); then
  echo "bt pdf --lang en (its log: $pdf_log):" >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "bt pdf --lang en: $en_pdf shows the English statement"
echo "problem package stage: $((SECONDS - started)) s"
