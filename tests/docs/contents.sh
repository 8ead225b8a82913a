#!/usr/bin/env bash
# Holds a document's table of contents to its headings:
#   contents.sh DOCUMENT
# The list under "## Contents" must name every heading of levels 2 to 4 that
# follows it, in order, as "- [Heading](#anchor)" indented by two spaces a
# level below 2, the anchor made as the headings' links are (lower case,
# blanks as "-", nothing but letters, digits, "-" and "_"). Prints each
# difference, one a line; exit code 1 when there is any.
set -uo pipefail
document=$1

# What the contents should be, from the headings after it.
Wanted() {
  awk '
    $0 == "## Contents" { after = 1; next }
    after && /^##+ / {
      level = index($0, " ") - 1
      if (level > 4) next
      title = substr($0, level + 2)
      anchor = tolower(title)
      gsub(/[^a-z0-9 _-]/, "", anchor)
      gsub(/ /, "-", anchor)
      indent = ""
      for (i = 2; i < level; i++) indent = indent "  "
      printf "%s- [%s](#%s)\n", indent, title, anchor
    }' "$document"
}
# The contents as written: the list lines under "## Contents".
Written() {
  awk '
    $0 == "## Contents" { inside = 1; next }
    inside && /^#/ { exit }
    inside && /^ *- / { print }' "$document"
}

if ! grep -qx '## Contents' "$document"; then
  echo "$document: no \"## Contents\""
  exit 1
fi
if ! difference=$(diff <(Written) <(Wanted)); then
  echo "$document: the contents (<) and the headings (>) differ:"
  echo "$difference"
  exit 1
fi
