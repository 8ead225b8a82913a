#!/usr/bin/env bash
# The user guide's contents name its headings (contents.sh), and contents.sh
# finds a heading the contents lack, a line for no heading, a renamed
# heading and a contents out of order.
#   contents_test.sh GUIDE
set -uo pipefail
guide=$1
check="$(dirname "$0")/contents.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/contents.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

failed=0
if ! bash "$check" "$guide"; then
  echo "FAILED: the contents of $guide do not match its headings (above)"
  failed=1
fi

# Expect contents.sh to fail on the guide changed by SED, with a line holding TEXT.
Refuses() {
  local what=$1 script=$2 text=$3 out
  sed "$script" "$guide" >"$work/changed.md"
  if cmp -s "$guide" "$work/changed.md"; then
    echo "FAILED: $what: the change did not apply"
    failed=1
  elif out=$(bash "$check" "$work/changed.md"); then
    echo "FAILED: $what passed"
    failed=1
  elif ! grep -qF -- "$text" <<<"$out"; then
    echo "FAILED: $what: no line holding \"$text\" in:"
    echo "$out"
    failed=1
  fi
}
Refuses "a new heading" 's/^## Messages$/## New section\n\n&/' "> - [New section](#new-section)"
Refuses "a line for no heading" '/^  - \[Numbers\](#numbers)$/a - [Gone](#gone)' "< - [Gone](#gone)"
Refuses "a renamed heading" 's/^### Numbers$/### Integers/' ">   - [Integers](#integers)"
Refuses "a line out of order" '/^- \[Messages\](#messages)$/d; /^- \[Trying it\](#trying-it)$/i - [Messages](#messages)' \
  "< - [Messages](#messages)"
Refuses "no contents" 's/^## Contents$/## Sections/' 'no "## Contents"'
exit "$failed"
