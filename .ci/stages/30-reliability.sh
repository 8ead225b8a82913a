#!/usr/bin/env bash
# Reliability: the two fuzz targets for a bounded time each (any finding
# fails the stage), then every example under valgrind's memcheck in both
# modes. The fault and bad-input tests run with the normal tests.
#
#   FUZZ_SECONDS  time per fuzz target (default 60)
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ clang libclang-rt-14-dev valgrind libgtest-dev libgmock-dev

jobs=$(nproc)
seconds=${FUZZ_SECONDS:-60}
started=$SECONDS

echo "-- fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DCHECKER_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target integer_syntax_fuzz whole_run_fuzz make_seeds

# Seeds from the examples, in the layout the targets read (fuzz/layout.h).
seeds=build-fuzz/seeds
rm -rf "$seeds"
build-fuzz/fuzz/make_seeds examples "$seeds"

mkdir -p build-fuzz/findings build-fuzz/logs
pids=()
for target in integer_syntax_fuzz whole_run_fuzz; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  dict=fuzz/${target%_fuzz}.dict
  build-fuzz/fuzz/$target -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -dict="$dict" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$target-" "$corpus" "$seeds/$target" \
    >"build-fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
targets=(integer_syntax_fuzz whole_run_fuzz)
for i in "${!pids[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "build-fuzz/logs/$target.log" | grep -o '[0-9]*$' || echo '?')
    units=$(find "build-fuzz/corpus/$target" -type f | wc -l)
    echo "$target: ${seconds} s, $runs runs, corpus of $units inputs, no finding"
  else
    echo "$target: FINDING (input in build-fuzz/findings/)"
    grep -v '^INFO' "build-fuzz/logs/$target.log" | tail -60
    failed=1
  fi
done
((failed == 0)) || exit 1

echo "-- examples under valgrind memcheck"
# A dynamically linked program: valgrind follows it best. The end-to-end
# tests' examples case runs it under valgrind (tests/e2e/process_runner.h),
# every example in console and result-file mode; an error or a definite leak
# makes the run exit 99, not its own code, and the case fails.
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DCHECKER_STATIC=OFF >/dev/null
cmake --build build-rel -j"$jobs" --target checker e2e_tests
logs=$PWD/build-rel/valgrind-logs
rm -rf "$logs"
mkdir -p "$logs"
status=0
CHECKER_E2E_RUN_PREFIX="valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
--errors-for-leak-kinds=definite --track-origins=yes --log-file=$logs/%p.log" \
  build-rel/tests/e2e_tests --gtest_filter='Examples.*' --gtest_brief=1 || status=$?
runs=$(find "$logs" -name '*.log' | wc -l)
clean=$(grep -l 'ERROR SUMMARY: 0 errors' "$logs"/*.log | wc -l || true)
if [[ $status != 0 || $runs == 0 || $clean != "$runs" ]]; then
  echo "valgrind: $runs runs, $((runs - clean)) with errors (tests exit $status)"
  grep -L 'ERROR SUMMARY: 0 errors' "$logs"/*.log | xargs -r cat
  exit 1
fi
echo "valgrind: $runs runs, 0 errors"
echo "reliability stage: $((SECONDS - started)) s"
