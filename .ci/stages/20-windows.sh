#!/usr/bin/env bash
# Windows: checker.exe cross-built with MinGW-w64 and linked statically, the
# end-to-end cases run on it under Wine (failing, not skipping, when they
# cannot run), then the release bundle made and tried on both programs and
# with the documents' commands for it.
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev libgtest-dev libgmock-dev g++-mingw-w64-x86-64 wine

jobs=$(nproc)
started=$SECONDS

echo "-- cross build of the programs with a Windows build"
cmake -S . -B build-win --toolchain cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build-win -j"$jobs"
exe=$PWD/build-win/bin/checker.exe
# Only system DLLs may be imported: nothing has to lie beside the programs,
# every one that the Windows build makes (its record, programs.txt).
for program in $(cut -f1 build-win/programs.txt); do
  imports=$(x86_64-w64-mingw32-objdump -p "build-win/bin/$program.exe" |
    sed -n 's/^\s*DLL Name: //p' | sort -u)
  echo "$program.exe imports: $(echo $imports)"
  for dll in $imports; do
    case "${dll,,}" in
      kernel32.dll | msvcrt.dll) ;;
      *) echo "$program.exe needs $dll beside it" >&2; exit 1 ;;
    esac
  done
done

echo "-- end-to-end cases under Wine"
cmake -S . -B build-wintest -DCHECKER_WINDOWS_PROGRAM="$exe" >/dev/null
cmake --build build-wintest -j"$jobs" --target wine_e2e_tests
CHECKER_WINE_REQUIRED=1 ctest --test-dir build-wintest -R '^wine_e2e_tests$' --no-tests=error \
  --output-on-failure

echo "-- release bundle"
cmake --build build-wintest -j"$jobs" --target bundle
archive=build-wintest/release/checker-release.zip
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$archive")
bundle=$unpacked/checker-release
# Every Linux program and every Windows one of the record, and the
# single-file source of each program that has one.
programs=$(awk -F'	' '{ print $1 } $3 == "windows" { print $1 ".exe" } $4 == "single" { print $1 ".cpp" }' \
  build-wintest/programs.txt)
for file in $programs checker_dmoj.py README.md user-guide.md examples/accepted-no/input.txt; do
  [[ -f $bundle/$file ]] || { echo "the bundle lacks $file" >&2; exit 1; }
done
if readelf -l "$bundle/checker" | grep -q "Requesting program interpreter"; then
  echo "the bundle's checker is not statically linked" >&2
  exit 1
fi
# Both programs of the bundle judge an example as documented; without a
# terminal or a console the text arrives on standard error. Wine's server
# makes the directory of its socket under TMPDIR and leaves it there: it is
# made in the unpacked bundle's directory, which is removed at the end.
export WINEPREFIX=$PWD/build-wintest/wineprefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" TMPDIR=$unpacked/tmp
mkdir "$TMPDIR"
unset DISPLAY WAYLAND_DISPLAY
for example in accepted-no wrong-count; do
  dir=$bundle/examples/$example
  code=$(<"$dir/expected-exit-code.txt")
  for run in "$bundle/checker" "wine $bundle/checker.exe"; do
    # Standard error into a file: a Wine service started by the run may keep
    # it open after the run has ended.
    status=0
    (cd "$dir" && setsid -w $run input.txt output.txt answer.txt </dev/null 2>"$unpacked/shown") ||
      status=$?
    if [[ $status != "$code" ]] || ! cmp -s "$unpacked/shown" "$dir/expected-console.txt"; then
      echo "$run on $example: exit code $status, shown:" >&2
      cat "$unpacked/shown" >&2
      exit 1
    fi
    echo "$example: ${run##*/} exit code $status, as documented"
  done
done
# The server ends a moment after the last run; the transcripts' runs have a
# server of their own.
wineserver -w
# The user guide's and the README's commands for the bundle, Linux and
# Windows, run in the real unpacked bundle on the copies of the documents it
# holds; the guide must hold both kinds.
for place in bundle bundle-windows; do
  bash tests/docs/run_transcripts.sh --place "$place" --root "$bundle" \
    --require "$bundle/user-guide.md" "$bundle/README.md"
done
ls -l "$archive"
echo "windows stage: $((SECONDS - started)) s"
