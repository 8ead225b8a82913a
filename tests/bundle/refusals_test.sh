#!/usr/bin/env bash
# A bundle that cannot be made here says why at once, in one line, before
# anything is built: without MinGW-w64's compiler (hidden by pointing
# CHECKER_MINGW_CXX at no file) the targets bundle and checker_exe name the
# Debian package; in a build that is not linked statically the bundle says
# so. Each in a new build directory configured without the tests.
#   refusals_test.sh CMAKE SOURCE WORK
set -uo pipefail
cmake=$1 source=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 2
failed=0

# Refused BUILD TARGET LINE: building TARGET fails, its output holds LINE as a
# line of its own, and no program was built.
Refused() {
  local build=$1 target=$2 line=$3 out
  if out=$("$cmake" --build "$build" --target "$target" 2>&1); then
    echo "FAILED: $target was made in $build"
    failed=1
  elif ! grep -qxF -- "$line" <<<"$out"; then
    echo "FAILED: $target in $build did not say, as a line of its own: $line"
    echo "$out"
    failed=1
  fi
  if [[ -n $(ls -A "$build/bin" 2>/dev/null) ]]; then
    echo "FAILED: $target in $build built programs before it stopped: $(ls "$build/bin")"
    failed=1
  fi
}

mingw="The Windows programs need MinGW-w64's x86_64-w64-mingw32-g++, which is not found: apt-get install g++-mingw-w64-x86-64 (the Debian package), then configure again"
static="The bundle needs the statically linked programs: configure with -DCHECKER_STATIC=ON and without CHECKER_SANITIZE"

"$cmake" -S "$source" -B "$work/no-mingw" -DCHECKER_TESTS=OFF \
  -DCHECKER_MINGW_CXX="$work/no-such-compiler" >"$work/no-mingw.log" 2>&1 ||
  { cat "$work/no-mingw.log"; exit 2; }
Refused "$work/no-mingw" bundle "$mingw"
Refused "$work/no-mingw" checker_exe "$mingw"

"$cmake" -S "$source" -B "$work/dynamic" -DCHECKER_TESTS=OFF -DCHECKER_STATIC=OFF \
  >"$work/dynamic.log" 2>&1 || { cat "$work/dynamic.log"; exit 2; }
Refused "$work/dynamic" bundle "$static"
[[ $failed == 0 ]] && rm -rf "$work"
exit "$failed"
