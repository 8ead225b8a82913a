#!/usr/bin/env bash
# Single-file sources: every program's one-file source (build/single/*.cpp)
# compiled with each testing system's own compiler line, at -O2 and at -O3,
# where a warning is a failure; then the shared end-to-end cases run on every
# result, as on the CMake-built programs, the Windows builds under Wine.
# DMOJ's compile limit is 10 s: its line is timed, one compile at a time.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ clang libc6-dev libgtest-dev libgmock-dev g++-mingw-w64-x86-64 wine

jobs=${JOBS:-$(nproc)}
started=$SECONDS
build=build-single

echo "-- the single-file sources and the end-to-end tests"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$jobs" --target single_sources e2e_tests conventions_e2e_tests wine_e2e_tests
sources=$PWD/$build/single
out=$(mktemp -d "${TMPDIR:-/tmp}/checker-single.XXXXXX")
trap 'rm -rf "$out"' EXIT

# The programs with a single-file source, and those of them with a Windows
# build, from the build's record (cmake/programs.cmake).
mapfile -t linuxPrograms < <(awk -F'\t' '$4 == "single" { print $1 }' "$build/programs.txt")
mapfile -t windowsPrograms < <(awk -F'\t' '$4 == "single" && $3 == "windows" { print $1 }' \
  "$build/programs.txt")
# Each system's line as it runs it, F the file; the program it writes is
# named last. -O3 takes the place of -O2 for the second build of each; SIO2's
# line is -O3 already and is built once.
declare -A lines=(
  [domjudge]="g++ -Wall -O2 -std=gnu++20 F -o run|run"
  [problemtools]="g++ -g -O2 -std=gnu++23 -static F|a.out"
  [dmoj]="g++ -Wall F -DONLINE_JUDGE -O2 -lm -march=native -std=c++20 -fmax-errors=5 -s|a.out"
  [clang]="clang++ -O2 -std=c++20 F|a.out"
  [windows]="x86_64-w64-mingw32-g++ -O2 -std=c++20 -static F|a.exe"
  [hydro]="g++ -Wall -std=c++20 -o foo F -lm -O2|foo"
  [sio2]="g++ F -o chk -std=c++23 -static -O3 -s|chk"
)
# The levels each line is built at.
levelsOf() { [[ $1 == sio2 ]] && echo O3 || echo O2 O3; }

# Compiles one program with one line in a folder of its own, then moves the
# result to $out/<line>-<level>/<program>[.exe]. Anything the compiler says
# is a failure.
compile() {
  local line=$1 level=$2 program=$3
  local entry=${lines[$line]}
  local command=${entry%|*} result=${entry#*|}
  command=${command/-O2/-$level}
  command=${command/ F / $program.cpp }
  command=${command% F}
  [[ $command == *"$program.cpp"* ]] || command="$command $program.cpp"
  local dir=$out/work/$line-$level-$program
  mkdir -p "$dir" "$out/$line-$level"
  cp "$sources/$program.cpp" "$dir/"
  local start end
  start=$(date +%s.%N)
  if ! (cd "$dir" && $command >"$dir/said" 2>&1) || [[ -s $dir/said ]]; then
    echo "$line -$level, $program.cpp: '$command'" >&2
    cat "$dir/said" >&2
    return 1
  fi
  end=$(date +%s.%N)
  local suffix=""
  [[ $line == windows ]] && suffix=.exe
  mv "$dir/$result" "$out/$line-$level/$program$suffix"
  echo "$line -$level $program: $(awk "BEGIN { printf(\"%.2f\", $end - $start) }") s"
}

echo "-- compiling"
for line in domjudge problemtools clang windows hydro sio2; do
  programs=("${linuxPrograms[@]}")
  [[ $line == windows ]] && programs=("${windowsPrograms[@]}")
  for level in $(levelsOf "$line"); do
    for program in "${programs[@]}"; do
      log=$out/$line-$level-$program.log
      { compile "$line" "$level" "$program" || touch "$log.failed"; } >"$log" 2>&1 &
      while (($(jobs -rp | wc -l) >= jobs)); do sleep 0.1; done
    done
  done
done
wait
cat "$out"/*.log
! compgen -G "$out/*.failed" >/dev/null || { echo "a single-file source did not compile cleanly" >&2; exit 1; }
# DMOJ's compiles alone, so that the time is the compiler's own.
slowest=0
for level in O2 O3; do
  for program in "${linuxPrograms[@]}"; do
    said=$(compile dmoj "$level" "$program")
    echo "$said"
    seconds=${said##*: }
    seconds=${seconds% s}
    slowest=$(awk "BEGIN { print ($seconds > $slowest) ? $seconds : $slowest }")
  done
done
awk "BEGIN { exit !($slowest < 10) }" ||
  { echo "DMOJ's line took $slowest s, beyond its 10 s compile limit" >&2; exit 1; }
echo "DMOJ's line: at most $slowest s a program (limit 10 s)"

echo "-- the end-to-end cases on every build"
for line in domjudge problemtools dmoj clang hydro sio2; do
  for level in $(levelsOf "$line"); do
    echo "$line -$level"
    for tests in e2e_tests conventions_e2e_tests; do
      CHECKER_E2E_PROGRAM_DIR=$out/$line-$level "$build/tests/$tests" --gtest_brief=1
    done
  done
done
for level in O2 O3; do
  echo "windows -$level, under Wine"
  CHECKER_WINE_REQUIRED=1 CHECKER_E2E_PROGRAM_DIR=$out/windows-$level \
    "$build/tests/wine_e2e_tests" --gtest_brief=1
done
echo "single-source stage: $((SECONDS - started)) s"
