#!/usr/bin/env bash
# checker-explain's page in a real browser. Builds the tool in a build
# directory of its own (build-explain), judges a Kattis-style folder made
# from examples/ (one output missing, one without a test) into a page, and
# loads the page in Debian's chromium, headless, with the network off,
# driven by puppeteer-core from npm, which brings no browser of its own
# (tests/explain/browser/page_test.js), which opens the explanation of
# wrong-both-sides and holds its picture to the one --svg writes of that
# test. The screenshot stays in build-explain/explain-page.png.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev chromium util-linux
# Node from Debian unless the machine has node and npm already (a nodejs
# package of another origin brings npm itself and refuses Debian's).
command -v node >/dev/null && command -v npm >/dev/null || ensure_packages nodejs npm

build=build-explain
cmake -S . -B "$build" -DCHECKER_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target checker-explain >/dev/null

# puppeteer-core at a fixed version, in the build directory.
node="$PWD/$build/node"
mkdir -p "$node"
if [[ ! -d $node/node_modules/puppeteer-core ]]; then
  npm install --prefix "$node" --no-save --no-audit --no-fund puppeteer-core@24.10.0 >/dev/null
fi

work="$PWD/$build/explain-page"
rm -rf "$work"
mkdir -p "$work/data/secret" "$work/outputs/secret"
tests=0 notAccepted=0
for example in examples/*/; do
  name=$(basename "$example")
  cp "$example/input.txt" "$work/data/secret/$name.in"
  cp "$example/answer.txt" "$work/data/secret/$name.ans"
  ((++tests))
  [[ $name == wrong-repeat ]] && { ((++notAccepted)); continue; }  # its output left out
  cp "$example/output.txt" "$work/outputs/secret/$name.out"
  [[ $(cat "$example/expected-exit-code.txt") == 0 ]] || ((++notAccepted))
done
echo "YES" >"$work/outputs/secret/stray.out"
rows=$((tests + 1))

status=0
"$build/bin/checker-explain" --tests "$work/data" --outputs "$work/outputs" \
  --html "$work/page.html" --lang en >"$work/table.txt" || status=$?
[[ $status == 1 ]] || { echo "checker-explain: exit code $status, not 1"; exit 1; }
cat "$work/table.txt"
# The picture the page must draw for one test.
status=0
"$build/bin/checker-explain" "$work/data/secret/wrong-both-sides.in" \
  "$work/outputs/secret/wrong-both-sides.out" --svg "$work/wrong-both-sides.svg" --lang en \
  >/dev/null || status=$?
[[ $status == 1 ]] || { echo "checker-explain --svg: exit code $status, not 1"; exit 1; }

# No network inside: the page must need none, and puppeteer speaks to the
# browser over a pipe.
(cd "$node" && NODE_PATH="$node/node_modules" unshare -n node \
  "$OLDPWD/tests/explain/browser/page_test.js" "$work/page.html" "$rows" "$notAccepted" \
  "$PWD/../explain-page.png" secret/wrong-both-sides "$work/wrong-both-sides.svg")
echo "screenshot: $build/explain-page.png"
