#!/usr/bin/env bash
# Holds the release bundle's start page (docs/bundle-readme.md, the bundle's
# README.md) and the user guide's table of the bundle to what the bundle
# holds:
#   start_page.sh PAGE GUIDE LISTING
# LISTING is the bundle's listing, one path a line relative to its folder,
# each folder with a trailing "/" (as `cmake -E tar tf` lists the zip, less
# its top folder). The page's table under "## What this folder holds", and
# the guide's under "## What the bundle holds", name each file and folder of
# the top in their first column, between backquotes; a folder's row names,
# in its second column, the files it holds, or in a folder of folders the
# files that every folder inside it holds (examples/NAME/input.txt and the
# others). Every path of the listing must
# be named so in each table, and every name must be in the listing. Every
# link of the page into the guide (user-guide.md#anchor) must lead to one of
# its headings. Prints each fault, one a line; exit code 1 when there is any.
set -uo pipefail
page=$1 guide=$2
listing=$(cat "$3") || exit 2

faults=0
Fault() { echo "$*"; faults=1; }
# The backquoted names of a text.
Quoted() { grep -o '`[^`]*`' <<<"$1" | tr -d '`'; }

# Table DOCUMENT HEADING WHO: the table of files under HEADING of DOCUMENT
# against the listing; WHO names the table in the faults.
Table() {
  local document=$1 heading=$2 who=$3 first second name file path top rest sub key pair
  local -A named=()   # a top-level name (a folder with its "/") -> 1
  local -A inner=()   # "folder/ file" -> 1: a file each folder inside it holds
  local -A present=() # a top-level name -> 1
  local -A held=()    # "folder/ inner folder" -> its files, one a line
  local -A direct=()  # "folder/ file" -> 1: a file right in the folder
  while IFS=$'\t' read -r first second; do
    while read -r name; do
      [[ -n $name ]] || continue
      named[$name]=1
      if [[ $name == */ ]]; then
        while read -r file; do
          [[ -n $file ]] && inner["$name $file"]=1
        done < <(Quoted "$second")
      fi
    done < <(Quoted "$first")
  done < <(awk -F'|' -v heading="$heading" '
    /^## / { inside = ($0 == heading); next }
    inside && /^\|/ && $2 !~ /^ *(file|---) *$/ { print $2 "\t" $3 }' "$document")
  (( ${#named[@]} > 0 )) || { Fault "$document: no table of files under \"$heading\""; return; }

  while read -r path; do
    [[ -n $path ]] || continue
    top=${path%%/*}
    [[ $path == */* ]] && top+=/
    present[$top]=1
    rest=${path#"$top"}
    if [[ -z ${named[$top]:-} ]]; then
      [[ $path == "$top" ]] && Fault "$who does not name ${path}, which the bundle holds"
      continue
    fi
    [[ -n $rest ]] || continue
    case $rest in
      */) [[ $rest == */*/ ]] && Fault "the bundle holds ${path}, deeper than $who says" ;;
      */*)
        sub=${rest%%/*} file=${rest#*/}
        if [[ $file == */* || -z ${inner["$top $file"]:-} ]]; then
          Fault "$who does not name ${path}, which the bundle holds"
        fi
        held["$top $sub"]+="$file"$'\n' ;;
      *)
        direct["$top $rest"]=1
        [[ -n ${inner["$top $rest"]:-} ]] || Fault "$who does not name ${path}, which the bundle holds" ;;
    esac
  done <<<"$listing"

  for name in "${!named[@]}"; do
    [[ -n ${present[$name]:-} ]] || Fault "$who names ${name}, which the bundle lacks"
  done
  # Every folder inside a named folder holds each file its row names that
  # the folder itself does not; a folder without folders, each file.
  local -A nested=() # a top-level folder that holds folders -> 1
  for key in "${!held[@]}"; do
    top=${key%% *} sub=${key#* }
    nested[$top]=1
    for pair in "${!inner[@]}"; do
      [[ ${pair%% *} == "$top" && -z ${direct[$pair]:-} ]] || continue
      file=${pair#* }
      grep -qxF -- "$file" <<<"${held[$key]}" || Fault "the bundle's ${top}${sub}/ lacks ${file} ($who)"
    done
  done
  for pair in "${!inner[@]}"; do
    top=${pair%% *} file=${pair#* }
    [[ -n ${present[$top]:-} && -z ${nested[$top]:-} && -z ${direct[$pair]:-} ]] &&
      Fault "the bundle's ${top} lacks ${file} ($who)"
  done
}
Table "$page" "## What this folder holds" "the start page"
Table "$guide" "## What the bundle holds" "the guide's table"

# The guide's headings as the links name them: lower case, blanks as "-",
# and nothing but letters, digits, "-" and "_".
anchors=$(sed -n 's/^#\{1,6\} //p' "$guide" | tr '[:upper:]' '[:lower:]' |
  sed 's/[^a-z0-9 _-]//g; s/ /-/g')
while read -r anchor; do
  [[ -n $anchor ]] || continue
  grep -qxF -- "$anchor" <<<"$anchors" ||
    Fault "the start page links to user-guide.md#${anchor}, which is no heading of the guide"
done < <(grep -o 'user-guide\.md#[^)]*' "$page" | sed 's/^user-guide\.md#//')
exit "$faults"
