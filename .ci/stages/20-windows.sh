#!/usr/bin/env bash
# Windows: checker.exe cross-built with MinGW-w64 and linked statically, the
# end-to-end cases run on it under Wine (failing, not skipping, when they
# cannot run), then the release bundle made and tried on both programs and
# with the documents' commands for it. wine64-preloader: without it Wine
# fails at random to start a program (tests/e2e/wine_session.h).
set -euo pipefail
cd "$(dirname "$0")/../.."

source .ci/packages.sh
ensure_packages cmake make g++ libc6-dev libgtest-dev libgmock-dev g++-mingw-w64-x86-64 wine \
  wine64-preloader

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
cmake --build build-wintest -j"$jobs" --target bundle e2e_tests run_transcripts
archive=build-wintest/release/checker-release.zip
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$archive")
bundle=$unpacked/checker-release
# Every Linux program and every Windows one of the record, and the
# single-file source of each program that has one.
programs=$(awk -F'	' '{ print $1 } $3 == "windows" { print $1 ".exe" } $4 == "single" { print $1 ".cpp" }' \
  build-wintest/programs.txt)
for file in $programs checker_dmoj.py README.md user-guide.md CHANGELOG.md seeing-why.svg \
  package-layouts.svg output_validator/checker-kattis.cpp examples/accepted-no/input.txt; do
  [[ -f $bundle/$file ]] || { echo "the bundle lacks $file" >&2; exit 1; }
done
# Its start page (README.md) and the guide's table of the bundle name every
# file of the zip, and no other; its documents point to no file outside it.
cmake -E tar tf "$archive" | sed -n 's|^checker-release/||p' | sed '/^$/d' >"$unpacked/listing"
bash tests/bundle/start_page.sh "$bundle/README.md" "$bundle/user-guide.md" "$unpacked/listing" >&2 ||
  { echo "the bundle's start page and the zip differ (above)" >&2; exit 1; }
documents=()
while read -r name; do documents+=("$name=$bundle/$name"); done < <(grep '\.md$' "$unpacked/listing")
bash tests/bundle/links.sh "$unpacked/listing" "$PWD" "${documents[@]}" >&2 ||
  { echo "a document of the bundle points outside it (above)" >&2; exit 1; }
# The output validator's folder builds run with its own script, as the
# judges run it, and run judges as checker-kattis does.
validator=$unpacked/validator
cp -R "$bundle/output_validator" "$validator"
[[ -x $validator/build ]] || { echo "the bundle's output_validator/build is not executable" >&2; exit 1; }
"$validator/build" || { echo "the bundle's output_validator/build failed" >&2; exit 1; }
mkdir "$validator/feedback"
verdict=0
(cd "$bundle/examples/wrong-count" &&
  "$validator/run" input.txt answer.txt "$validator/feedback" <output.txt) || verdict=$?
[[ $verdict == 43 && -s $validator/feedback/judgemessage.txt ]] ||
  { echo "the bundle's output validator did not judge examples/wrong-count a wrong answer" >&2; exit 1; }
if readelf -l "$bundle/checker" | grep -q "Requesting program interpreter"; then
  echo "the bundle's checker is not statically linked" >&2
  exit 1
fi
# Both programs of the bundle judge every example as documented, in both
# modes: the end-to-end tests' examples case run on the bundle's programs
# and examples (tests/e2e/process_runner.h), checker.exe in the Wine tests'
# set-up (tests/e2e/wine_session.h), which is the only one of this stage.
echo "-- the bundle's programs on its examples"
CHECKER_E2E_PROGRAM=$bundle/checker CHECKER_E2E_EXAMPLES=$bundle/examples \
  build-wintest/tests/e2e_tests --gtest_filter='Examples.*' --gtest_brief=1
# checker-explain.exe explains as the bundle's checker-explain and draws the
# guide's picture of the bundle (WineExplain).
CHECKER_WINE_REQUIRED=1 CHECKER_E2E_WINDOWS_PROGRAM=$bundle/checker.exe \
  CHECKER_E2E_EXAMPLES=$bundle/examples CHECKER_E2E_EXPLAIN_PROGRAM=$bundle/checker-explain \
  CHECKER_E2E_SEEING_WHY=$bundle/seeing-why.svg \
  build-wintest/tests/wine_e2e_tests --gtest_filter='WineExamples.*:WineExplain.*' --gtest_brief=1
# The commands of the user guide and of the start page (the bundle's
# README.md) for the bundle, Linux and Windows, run in the real unpacked
# bundle on the copies of the documents it holds; each must hold both kinds. The Windows ones reuse the Wine
# tests' prefix.
for place in bundle bundle-windows; do
  WINEPREFIX=$PWD/build-wintest/wineprefix build-wintest/tests/run_transcripts --place "$place" \
    --root "$bundle" --require "$bundle/user-guide.md" --require "$bundle/README.md"
done
ls -l "$archive"
echo "windows stage: $((SECONDS - started)) s"
