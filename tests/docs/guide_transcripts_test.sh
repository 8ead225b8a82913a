#!/usr/bin/env bash
# The transcripts of the documents, run on the programs of this build: the
# clone ones of README.md and of every document in docs/ in a copy laid out
# like a clone, the bundle ones of docs/user-guide.md and the bundle's start
# page docs/bundle-readme.md in a copy laid out like the release bundle.
# README.md and the user guide must hold a clone transcript each, the user
# guide and the start page a bundle one each.
#   guide_transcripts_test.sh RUNNER SOURCE PROGRAM...
# RUNNER is the transcript runner built from tests/docs/run_transcripts.cpp.
set -uo pipefail
runner=$1
source=$(cd "$2" && pwd -P) || exit 2
shift 2
here=$(dirname "$0")
source "$here/layouts.sh"

places=$(mktemp -d "${TMPDIR:-/tmp}/guide-transcripts.XXXXXX") || exit 2
trap 'rm -rf "$places"' EXIT
MakeLayouts "$places" "$source" "$@" || exit 2

failed=0
"$runner" --place clone --root "$places/clone" \
  --require "$source/README.md" --require "$source/docs/user-guide.md" "$source"/docs/*.md || failed=1
"$runner" --place bundle --root "$places/bundle" \
  --require "$source/docs/user-guide.md" --require "$source/docs/bundle-readme.md" || failed=1
exit "$failed"
