#!/usr/bin/env bash
# The documents from a fresh clone of this repository (what is committed):
# the README's set-up command exactly as written must end with "ok" and
# "exit code 0"; then, with the other four programs built in that clone, the
# clone transcripts of README.md (which must hold one) and of the user guide
# run there (the transcript runner, tests/docs/run_transcripts.cpp, built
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
echo "set-up command: exit code 0, ends with \"ok\" and \"exit code 0\""

cmake --build "$clone/build" -j"$jobs" --target checker-testlib checker-ejudge checker-kattis \
  checker-cms >/dev/null
"$runner" --place clone --root "$clone" \
  --require "$clone/README.md" "$clone/docs/user-guide.md"
echo "docs stage: $((SECONDS - started)) s"
