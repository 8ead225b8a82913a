#!/usr/bin/env bash
# The transcript runner itself: tests/docs/fixture.md passes in each place,
# and each broken transcript of the table below fails with its report.
# The Windows place is tried only when wine and checker.exe are there.
#   runner_test.sh RUNNER SOURCE CHECKER_EXE WINE_PREFIX PROGRAM...
# RUNNER is the transcript runner built from tests/docs/run_transcripts.cpp.
set -uo pipefail
runner=$1
source=$(cd "$2" && pwd -P) || exit 2
checkerExe=$3 winePrefix=$4
shift 4
here=$(dirname "$0")
source "$here/layouts.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/runner-test.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
MakeLayouts "$work" "$source" "$@" || exit 2

# Runs the runner; $1 is the exit code wanted, $2 a text its report must hold.
failures=0
Expect() {
  local wantStatus=$1 wantText=$2 status=0
  shift 2
  "$runner" "$@" >"$work/report" 2>&1 || status=$?
  if [[ $status != "$wantStatus" ]] || ! grep -qF -- "$wantText" "$work/report"; then
    echo "FAILED: run_transcripts $* exited $status, wanted $wantStatus and \"$wantText\":"
    sed 's/^/  | /' "$work/report"
    ((failures++))
  else
    echo "as wanted: run_transcripts ${*: -1}: exit $status, \"$wantText\""
  fi
}

Expect 0 "clone transcripts: 1 matched, 0 failed" \
  --place clone --root "$work/clone" --require "$here/fixture.md"
Expect 0 "bundle transcripts: 1 matched, 0 failed" \
  --place bundle --root "$work/bundle" --require "$here/fixture.md"
# A file named twice, once by another path, runs once.
Expect 0 "clone transcripts: 1 matched, 0 failed" \
  --place clone --root "$work/clone" "$here/../docs/fixture.md" --require "$here/fixture.md"
if command -v wine >/dev/null && [[ -f $checkerExe ]]; then
  cp "$checkerExe" "$work/bundle/checker.exe"
  WINEPREFIX=$winePrefix Expect 0 "bundle-windows transcripts: 1 matched, 0 failed" \
    --place bundle-windows --root "$work/bundle" --require "$here/fixture.md"
else
  echo "not tried: the bundle-windows transcript (no wine or no $checkerExe)"
fi

# Broken transcripts: name, then the markdown after the marker for the
# clone place, the exit code and a text of the report wanted.
cases=(
  "wrong-line"
  '    $ cd examples/wrong-count
    $ ../../build/bin/checker input.txt output.txt answer.txt; echo "exit code $?"
    WA Неверный ответ Неверное количество вершин 3 вместо 2
    exit code 1'
  "+WA Неверный ответ Неверное количество вершин 2 вместо 3"

  "missing-line"
  '    $ cd examples/wrong-count
    $ ../../build/bin/checker input.txt output.txt answer.txt; echo "exit code $?"
    exit code 1'
  "+WA Неверный ответ Неверное количество вершин 2 вместо 3"

  "no-such-command"
  '    $ cd examples/accepted-no
    $ ../../build/bin/chekcer input.txt output.txt answer.txt; echo "exit code $?"
    ok
    exit code 0'
  "+exit code 127"

  "writes-tmp"
  '    $ mkdir -p /tmp/feedback'
  "a command names /tmp"

  "writes-tmpdir"
  '    $ mktemp >/dev/null'
  "wrote outside its place: tmp/"

  "hangs"
  '    $ sleep 30'
  "did not end within 1 s"

  "output-first"
  '    ok
    $ true'
  'must start with a "$ " command'
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  printf 'Text.\n\n<!-- transcript: clone -->\n\n%s\n' "${cases[i + 1]}" >"$work/${cases[i]}.md"
  Expect 1 "${cases[i + 2]}" --place clone --root "$work/clone" --time-limit 1 \
    "$work/${cases[i]}.md"
done

# Markers lost or mistyped.
Expect 1 "no bundle transcript, and it must have one" \
  --place bundle --root "$work/bundle" --require "$work/wrong-line.md"
printf '<!-- transcript: clnoe -->\n\n    $ true\n' >"$work/typo.md"
Expect 1 'unknown place "clnoe"' --place clone --root "$work/clone" "$work/typo.md"
printf '<!-- transcript: clone -->\n\nText.\n' >"$work/no-block.md"
Expect 1 "no indented block" --place clone --root "$work/clone" "$work/no-block.md"
Expect 1 "no such file" --place clone --root "$work/clone" "$work/absent.md"

echo "runner test: $failures failed"
((failures == 0))
