#!/usr/bin/env bash
# Problem package: assembles the package and its zip from the build tree, then
# checks it (problem/check_package.py): the layout, the output validator built
# by the package's own script in a clean folder, the input validator on every
# test and on malformed inputs, and every submission on every test with the
# verdict its folder names.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev python3

jobs=$(nproc)
started=$SECONDS

cmake -S . -B build >/dev/null
cmake --build build -j"$jobs" --target problem_package
python3 problem/check_package.py build/problem/twocolour build/problem/twocolour.zip
ls -l build/problem/twocolour.zip
echo "problem package stage: $((SECONDS - started)) s"
