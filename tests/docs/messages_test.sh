#!/usr/bin/env bash
# Every text the programs can show must be in the user guide: the Russian
# text of every Message defined in checklib/, checker/, conventions/ and
# explain/ (the statuses, comments and parts of comments, and the usage
# header), and the status texts of checklib/verdict.cpp. Leading and trailing blanks and
# quotation marks are dropped from a text (a part such as "Вместо \"" is
# looked for as "Вместо"); a text then shorter than 3 characters is not
# looked for. The guide is searched as one line with every run of blanks
# one space, so that a text may be wrapped there as markdown allows. Every
# missing text is listed.
#   messages_test.sh SOURCE [GUIDE]   (GUIDE: SOURCE/docs/user-guide.md)
set -uo pipefail
cd "$1" || exit 2
guide=${2:-docs/user-guide.md}
[[ -f $guide ]] || { echo "no guide $guide"; exit 2; }

# "FILE:LINE<TAB>TEXT" of every text, its C escapes decoded.
Texts() {
  local file match name text
  for file in $(find checklib checker conventions explain -name '*.cpp' -o -name '*.h' | sort); do
    # One line, so that a definition spread over lines is found too.
    tr '\n' ' ' <"$file" |
      grep -oE '(Message|ShortString) [A-Za-z0-9_]+(\{|[[:space:]]*=)[[:space:]]*Cp866\("([^"\\]|\\.)*"\)' |
      while IFS= read -r match; do
        name=${match#* }
        name=${name%%[{ =]*}
        [[ $match == ShortString* && $file != checklib/verdict.cpp ]] && continue
        text=${match#*Cp866(\"}
        text=${text%\")}
        text=${text//\\\"/\"}
        printf '%s:%s\t%b\n' "$file" "$(grep -nE "(Message|ShortString) $name\b" "$file" | head -1 |
          cut -d: -f1)" "$text"
      done
  done
}

guideText=$(tr '\n\t\r' '   ' <"$guide" | tr -s ' ')
checked=0 missing=0
while IFS=$'\t' read -r where text; do
  # Blanks and quotation marks at either end.
  while [[ $text =~ ^[\ \"] ]]; do text=${text:1}; done
  while [[ $text =~ [\ \"]$ ]]; do text=${text%?}; done
  (($(printf '%s' "$text" | wc -m) >= 3)) || continue
  ((checked++))
  text=$(printf '%s' "$text" | tr -s ' ')
  if ! grep -qF -- "$text" <<<"$guideText"; then
    echo "$where: not in $guide: $text"
    ((missing++))
  fi
done < <(LC_ALL=C.UTF-8 Texts)

echo "message texts: $checked looked for, $missing missing from $guide"
((checked > 0 && missing == 0))
