#!/usr/bin/env bash
# The release bundle's listing from the manifest the bundle target packs
# (cmake/release_bundle.cmake: a name in the bundle, a TAB, its source, one a
# line), laid out as the zip lists it less its top folder: one path a line,
# each folder with a trailing "/", a packed folder with everything below it,
# and the folders a file's name puts it in.
#   listing.sh MANIFEST
set -uo pipefail
while IFS=$'\t' read -r name source; do
  parent=$name
  while [[ $parent == */* ]]; do
    parent=${parent%/*}
    echo "$parent/"
  done
  if [[ -d $source ]]; then
    echo "$name/"
    (cd "$source" && find . -mindepth 1 \( -type d -printf '%P/\n' -o -printf '%P\n' \)) |
      sed "s|^|$name/|"
  else
    echo "$name"
  fi
done <"$1" | sort -u
