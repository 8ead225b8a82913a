#!/usr/bin/env bash
# The bundle's documents point only into the bundle: links.sh on every
# Markdown document the bundle target packs (the manifest's *.md names,
# cmake/release_bundle.cmake) against the bundle's listing (listing.sh), then
# on faults made on purpose: a link to a document of the source tree, one
# above the bundle's top, a picture the bundle lacks, and a source file named
# in the text.
#   links_test.sh MANIFEST SOURCE
set -uo pipefail
manifest=$1 source=$2
here=$(dirname "$0")
check="$here/links.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/bundle-links.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

bash "$here/listing.sh" "$manifest" >"$work/listing" || exit 2
documents=()
while IFS=$'\t' read -r name file; do
  [[ $name == *.md ]] && documents+=("$name=$file")
done <"$manifest"

failed=0
if ((${#documents[@]} < 2)); then
  echo "FAILED: the manifest $manifest packs ${#documents[@]} documents, not the start page and the guide"
  failed=1
elif ! bash "$check" "$work/listing" "$source" "${documents[@]}"; then
  echo "FAILED: a document of the bundle points outside it (above)"
  failed=1
fi

# Expect links.sh on a document TEXT, packed as NAME, to fail with a line
# holding FAULT.
Refuses() {
  local what=$1 name=$2 text=$3 fault=$4 out
  printf '%s\n' "$text" >"$work/document.md"
  if out=$(bash "$check" "$work/listing" "$source" "$name=$work/document.md"); then
    echo "FAILED: $what passed"
    failed=1
  elif ! grep -qF -- "$fault" <<<"$out"; then
    echo "FAILED: $what: no line naming \"$fault\" in:"
    echo "$out"
    failed=1
  fi
}
Refuses "a link to a document of the source tree" README.md \
  "The texts are in [the list](docs/explain-texts.md#texts)." \
  "README.md links to docs/explain-texts.md, which the bundle lacks"
Refuses "a link above the bundle's top" examples/notes.md \
  "See [the guide](../../user-guide.md)." \
  "examples/notes.md links to ../../user-guide.md, above the bundle's top"
Refuses "a picture the bundle lacks" user-guide.md \
  '![the graph](pictures/graph.svg "a graph") and <img src="seeing-why.png">' \
  "user-guide.md links to pictures/graph.svg, which the bundle lacks"
Refuses "a picture the bundle lacks, in HTML" user-guide.md \
  '<img src="seeing-why.png">' "user-guide.md links to seeing-why.png, which the bundle lacks"
Refuses "a source file named in the text" user-guide.md \
  "The package has a check of its own, problem/check_package.py, in the source tree." \
  "user-guide.md names problem/check_package.py, a file of the source tree that the bundle lacks"
# What the bundle holds, a link from a folder of it, an anchor, an address
# and a path of a build or of a testing system pass.
printf '%s\n' "[the guide](user-guide.md#messages), ![x](seeing-why.svg), [a](#trying-it)," \
  "\`examples/wrong-count/\`, <https://example.org/docs/x.md>, \`build/bin/checker\`," \
  "./checker, output_validators/twocolour/build, /srv/judge/tests/017" >"$work/fine.md"
printf '%s\n' "[up](../README.md), [beside](wrong-count/input.txt)" >"$work/notes.md"
if ! out=$(bash "$check" "$work/listing" "$source" "fine.md=$work/fine.md" \
  "examples/notes.md=$work/notes.md"); then
  echo "FAILED: links.sh refused what the bundle holds:"
  echo "$out"
  failed=1
fi
exit "$failed"
