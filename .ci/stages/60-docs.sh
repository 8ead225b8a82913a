#!/usr/bin/env bash
# The documents from a fresh clone of this repository (what is committed):
# the README's set-up command exactly as written must end with "ok" and
# "exit code 0"; then, with every other program built in that clone, the
# clone transcripts of README.md (which must hold one) and of the user guide
# run there (tests/docs/run_transcripts.sh).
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

setUp=$(bash tests/docs/run_transcripts.sh --set-up example "$clone/README.md")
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

# Every registered program (the record the set-up's configure wrote).
cmake --build "$clone/build" -j"$jobs" --target $(cut -f1 "$clone/build/programs.txt") >/dev/null
bash tests/docs/run_transcripts.sh --place clone --root "$clone" \
  --require "$clone/README.md" "$clone/docs/user-guide.md"
echo "docs stage: $((SECONDS - started)) s"
