#!/usr/bin/env bash
# docs/seeing-why.svg, the picture in the user guide's "Seeing why", must be
# what checker-explain draws for examples/wrong-both-sides today, byte for
# byte, as the guide's command makes it.
#   picture_test.sh SOURCE CHECKER_EXPLAIN
set -uo pipefail
source=$1 program=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/guide-picture.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
cp -R "$source/examples/wrong-both-sides" "$scratch/" || exit 2
(cd "$scratch/wrong-both-sides" &&
  "$program" input.txt output.txt answer.txt --lang en --svg ../picture.svg >/dev/null)
[[ $? == 1 ]] || { echo "checker-explain did not give exit code 1"; exit 1; }
if ! cmp -s "$scratch/picture.svg" "$source/docs/seeing-why.svg"; then
  echo "docs/seeing-why.svg is not what checker-explain draws today; to renew it:"
  echo "  (cd examples/wrong-both-sides && ../../build/bin/checker-explain input.txt output.txt answer.txt --lang en --svg ../../docs/seeing-why.svg)"
  diff "$scratch/picture.svg" "$source/docs/seeing-why.svg" | head -20
  exit 1
fi
echo "docs/seeing-why.svg is what checker-explain draws"
