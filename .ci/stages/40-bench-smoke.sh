#!/usr/bin/env bash
# Benchmark smoke run: bench/run with tiny workloads and few runs, in a build
# directory of its own that is removed afterwards. It checks that the script,
# the workload generator and the micro benchmarks work and that every timed
# run gets its verdict; the speed targets are left to the full bench/run,
# since a busy CI machine cannot judge them.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev libgtest-dev libgmock-dev libbenchmark-dev hyperfine time jq util-linux

started=$SECONDS
build=$(mktemp -d "${TMPDIR:-/tmp}/checker-bench-build.XXXXXX")
trap 'rm -rf "$build"' EXIT

bench/run --smoke --micro --build-dir "$build"
echo "bench smoke run: $((SECONDS - started)) s"
