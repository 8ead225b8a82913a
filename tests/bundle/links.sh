#!/usr/bin/env bash
# Holds the release bundle's documents to the bundle alone: a jury with the
# bundle and nothing else must find every file they point to.
#   links.sh LISTING SOURCE NAME=FILE...
# LISTING is the bundle's listing (listing.sh); each NAME=FILE is a document
# of the bundle, NAME its path there and FILE the text it is packed from;
# SOURCE is the source tree. Two kinds of pointer are held to the listing:
# - every relative link of a document, Markdown's [text](target) and
#   ![text](target) and HTML's href="target" and src="target", resolved from
#   the document's own folder (its #anchor and title left out), must lead to
#   a file or folder of the bundle, never above its top;
# - every path named in the text that is a file or folder of the source tree
#   (docs/..., problem/...), outside its build folders (those holding a
#   CMakeCache.txt), must be one the bundle holds too: the bundle has no
#   source tree beside it.
# Prints each fault, one a line; exit code 1 when there is any.
set -uo pipefail
listing=$(cat "$1") || exit 2
source=$2
shift 2

faults=0
Fault() { echo "$*"; faults=1; }
Held() { grep -qxF -- "$1" <<<"$listing" || grep -qxF -- "$1/" <<<"$listing"; }

# Resolve FOLDER TARGET: TARGET from the bundle folder FOLDER ("" for the
# top), as a path of the bundle; fails for a path above the top.
Resolve() {
  local -a parts=()
  local part
  IFS=/ read -ra pieces <<<"${1:+$1/}$2"
  for part in "${pieces[@]}"; do
    case $part in
      "" | .) ;;
      ..) ((${#parts[@]} > 0)) || return 1
          unset 'parts[${#parts[@]}-1]' ;;
      *) parts+=("$part") ;;
    esac
  done
  local IFS=/
  echo "${parts[*]}"
}

# Whether the source tree's PATH lies in one of its build folders.
InBuild() {
  local first=${1%%/*}
  [[ -f $source/$first/CMakeCache.txt ]]
}

for document in "$@"; do
  name=${document%%=*} file=${document#*=}
  [[ -r $file ]] || { Fault "$name: cannot read $file"; continue; }
  folder=$(dirname "$name")
  [[ $folder == . ]] && folder=
  while read -r target; do
    target=${target%%#*}
    target=${target%% *}
    [[ -z $target || $target =~ ^[a-zA-Z][a-zA-Z0-9+.-]*: || $target == /* ]] && continue
    if ! path=$(Resolve "$folder" "$target"); then
      Fault "$name links to $target, above the bundle's top"
    elif [[ -n $path ]] && ! Held "$path"; then
      Fault "$name links to $target, which the bundle lacks"
    fi
  done < <(grep -oE '\]\([^)]*\)' "$file" | sed 's/^](//; s/)$//'
           grep -oE '(href|src)="[^"]*"' "$file" | sed 's/^[a-z]*="//; s/"$//')
  # Paths of the source tree named in the text: a word of names joined by
  # "/", not inside a longer path, an address or a name of a parent folder.
  while read -r named; do
    named=${named%/}
    while [[ $named == ./* ]]; do named=${named#./}; done
    [[ $named == */* && -e $source/$named ]] || continue
    InBuild "$named" && continue
    Held "$named" || Fault "$name names $named, a file of the source tree that the bundle lacks"
  done < <(grep -oP '(?<![\w./~:@\\-])[\w.-]+(?:/[\w.-]+)+/?' "$file" | grep -v '\.\.' | sort -u)
done
exit "$faults"
