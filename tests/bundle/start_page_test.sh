#!/usr/bin/env bash
# The bundle's start page and the guide's table of the bundle against what
# the bundle target packs: the manifest it packs from
# (cmake/release_bundle.cmake), laid out as the zip lists it (listing.sh),
# then start_page.sh on faults made on purpose: a file the page does not name
# (as a new program would be), a row for a file the bundle lacks, a guide
# whose table lacks the single-file sources or has no table, an example
# without one of its files, the validator's folder without its build script,
# a link to no heading.
#   start_page_test.sh MANIFEST PAGE GUIDE
set -uo pipefail
manifest=$1 page=$2 guide=$3
check="$(dirname "$0")/start_page.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/start-page.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

bash "$(dirname "$0")/listing.sh" "$manifest" >"$work/listing" || exit 2

failed=0
if ! bash "$check" "$page" "$guide" "$work/listing"; then
  echo "FAILED: the start page $page and the bundle's files differ (above)"
  failed=1
fi

# Expect CHECK ... to fail with a line holding TEXT.
Refuses() {
  local what=$1 text=$2 out
  shift 2
  if out=$(bash "$check" "$@"); then
    echo "FAILED: $what passed"
    failed=1
  elif ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $what: no line naming \"$text\" in:"
    echo "$out"
    failed=1
  fi
}
{ cat "$work/listing"; echo checker-new; } >"$work/new-file"
Refuses "a bundle file the page does not name" "does not name checker-new," \
  "$page" "$guide" "$work/new-file"
grep -v '^| `checker_dmoj.py` |' "$page" >"$work/no-row.md"
Refuses "a page without a file's row" "does not name checker_dmoj.py," \
  "$work/no-row.md" "$guide" "$work/listing"
sed 's/^| `README.md` |/| `README.md`, `NEWS.md` |/' "$page" >"$work/extra-row.md"
Refuses "a page naming a file the bundle lacks" "names NEWS.md, which the bundle lacks" \
  "$work/extra-row.md" "$guide" "$work/listing"
grep -v '^| `checker.cpp`, ' "$guide" >"$work/guide-no-sources.md"
Refuses "a guide whose table lacks the single-file sources" \
  "the guide's table does not name checker-kattis.cpp," \
  "$page" "$work/guide-no-sources.md" "$work/listing"
sed 's/^## What the bundle holds$/## The bundle/' "$guide" >"$work/guide-no-table.md"
Refuses "a guide without its table of the bundle" "no table of files under \"## What the bundle holds\"" \
  "$page" "$work/guide-no-table.md" "$work/listing"
grep -v '^examples/wrong-count/output.txt$' "$work/listing" >"$work/short-example"
Refuses "an example without its output" "examples/wrong-count/ lacks output.txt" \
  "$page" "$guide" "$work/short-example"
grep -v '^output_validator/build$' "$work/listing" >"$work/no-build"
Refuses "the validator's folder without its build script" "output_validator/ lacks build" \
  "$page" "$guide" "$work/no-build"
{ cat "$work/listing"; echo output_validator/run; } >"$work/with-run"
Refuses "a file in the validator's folder that its row does not name" \
  "does not name output_validator/run," "$page" "$guide" "$work/with-run"
sed 's/(user-guide.md#dmoj)/(user-guide.md#dmoj-checker)/' "$page" >"$work/bad-link.md"
Refuses "a link to no heading" "user-guide.md#dmoj-checker, which is no heading" \
  "$work/bad-link.md" "$guide" "$work/listing"
exit "$failed"
