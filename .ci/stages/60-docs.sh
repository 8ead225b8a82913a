#!/usr/bin/env bash
# The documents from a fresh clone of this repository (what is committed):
# the README's set-up command exactly as written, in a build directory whose
# configure cannot find GoogleTest (the command needs only CMake and g++),
# must say in one line that the tests are off and end with "ok" and
# "exit code 0"; then, with every other program built in that clone, the
# clone transcripts of README.md and of the user guide (each must hold one)
# and of every other document in docs/ run there (the transcript runner, tests/docs/run_transcripts.cpp, built
# from the clone in a build directory of its own).
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev libgtest-dev libgmock-dev git

jobs=$(nproc)
started=$SECONDS
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q "$PWD" "$tmp/clone"
clone=$tmp/clone

cmake -S "$clone" -B "$tmp/runner" >/dev/null
cmake --build "$tmp/runner" -j"$jobs" --target run_transcripts >/dev/null
runner=$tmp/runner/tests/run_transcripts
setUp=$("$runner" --set-up example "$clone/README.md")
echo "-- the README's set-up command: $setUp"
# GoogleTest is installed here: the build directory is configured first as if
# it were not, and the set-up command's own configure keeps that.
cmake -S "$clone" -B "$clone/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$tmp/configure.log" 2>&1 || {
  cat "$tmp/configure.log" >&2
  exit 1
}
# Without a controlling terminal, so that the checker's text arrives on
# standard error and is seen here.
status=0
(cd "$clone" && setsid -w bash -c "$setUp" </dev/null >"$tmp/set-up.log" 2>&1) || status=$?
lastLines=$(tail -n 2 "$tmp/set-up.log" | sed 's/[[:space:]]*$//')
if [[ $status != 0 || $lastLines != $'ok\nexit code 0' ]]; then
  echo "the set-up command ended with exit code $status and:" >&2
  tail -n 20 "$tmp/set-up.log" >&2
  exit 1
fi
testsOff="-- GoogleTest not found: the tests are off"
if [[ $(grep -c -- "^$testsOff" "$tmp/set-up.log") != 1 ]]; then
  echo "the set-up command's configure did not say once \"$testsOff ...\":" >&2
  grep -- "^-- " "$tmp/set-up.log" >&2
  exit 1
fi
echo "set-up command without GoogleTest: \"$testsOff\", exit code 0, ends with \"ok\" and \"exit code 0\""

# Every registered program (the record the set-up's configure wrote).
cmake --build "$clone/build" -j"$jobs" --target $(cut -f1 "$clone/build/programs.txt") >/dev/null
"$runner" --place clone --root "$clone" \
  --require "$clone/README.md" --require "$clone/docs/user-guide.md" "$clone"/docs/*.md
echo "docs stage: $((SECONDS - started)) s"
