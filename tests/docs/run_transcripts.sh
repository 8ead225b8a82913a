#!/usr/bin/env bash
# Runs the transcripts of markdown files and compares what their commands
# print with what the files say they print.
#
#   run_transcripts.sh --place PLACE --root DIR [--require FILE]... [--time-limit S] [FILE...]
#   run_transcripts.sh --set-up NAME FILE
#
# A transcript is the line "<!-- transcript: PLACE -->" followed, after
# optional blank lines, by a block indented by at least 4 spaces (the first
# line's indentation is taken off every line; blank lines inside the block
# belong to it, those at its end do not). PLACE is clone or bundle (lines
# starting "$ " are bash commands) or bundle-windows (lines starting "> " are
# cmd.exe commands, run under Wine). Every other line of the block is expected
# output: standard output and standard error together, in order, compared line
# by line after dropping each line's trailing blanks and CR, with exactly as
# many lines as expected. The commands of one block run in order in one shell
# that starts in DIR, so a "cd" holds for the rest of the block. Each block
# must end within the time limit (default 60 s), or its process group is
# killed and it fails. Blocks run without a controlling terminal and with
# standard input from /dev/null, so the programs show their text on standard
# error as they do under a testing system.
#
# Only transcripts of the given PLACE run; the others are skipped. Each
# --require FILE is run like the other files and must hold at least one
# transcript for the place, so that markers lost in an edit fail rather than
# leave nothing to test. A marker with an unknown place, or with no block
# after it, is an error.
#
# A block must stay inside its place: files it writes go under DIR (a
# feedback directory made with mkdir -p, not in /tmp), since the next block,
# or a reader of the documents, runs in the same place. The Linux blocks run
# with HOME and TMPDIR in an empty scratch directory that must still be empty
# afterwards, and a command naming /tmp is refused.
#
# bundle-windows: the commands go into a batch file, after "@echo off" and a
# "cd /d" to DIR as Wine's drive Z: (the root of this machine), run with
# "wine cmd /c" with Wine's debug output, Mono, Gecko and any display off.
# WINEPREFIX is taken from the environment if set, else a new prefix is made
# in the scratch directory and removed at the end. Wine's server is one of
# the run's own, with TMPDIR in the scratch directory, and is ended at the
# end. Under "wine cmd" without a terminal there is no console: checker.exe
# shows its text on standard error as UTF-8, the same lines a console window
# shows, and cmd's own echo writes to standard output, so both are compared
# as for Linux (cmd writes CR LF).
#
# --set-up NAME FILE prints the command under FILE's "<!-- set-up: NAME -->"
# (the single indented line after it) and fails if there is none.
#
# Exit code: 0 when every transcript matched, 1 when one did not or a
# required file has none, 2 for a wrong call.
set -uo pipefail

usage() {
  sed -n '5,6p' "$0" | sed 's/^# */usage: /' >&2
  exit 2
}

place="" root="" timeLimit=60 setUp=""
files=() required=()
while (($#)); do
  case $1 in
    --place) place=${2-}; shift 2 || usage ;;
    --root) root=${2-}; shift 2 || usage ;;
    --require) files+=("${2-}"); required+=("${2-}"); shift 2 || usage ;;
    --time-limit) timeLimit=${2-}; shift 2 || usage ;;
    --set-up) setUp=${2-}; shift 2 || usage ;;
    --) shift; files+=("$@"); break ;;
    -*) usage ;;
    *) files+=("$1"); shift ;;
  esac
done

# The lines of a file, CR dropped, into the array fileLines.
ReadLines() {
  mapfile -t fileLines <"$1"
  fileLines=("${fileLines[@]%$'\r'}")
}

# The indented block that starts at or after line index $1 (blank lines
# first skipped) into blockLines, its first line's index into blockStart;
# fails when no indented line follows.
TakeBlock() {
  local i=$1 n=${#fileLines[@]} indent="" pending=0 line
  while ((i < n)) && [[ ${fileLines[i]} =~ ^[[:space:]]*$ ]]; do ((i++)); done
  blockLines=()
  blockStart=$i
  ((i < n)) || return 1
  [[ ${fileLines[i]} =~ ^(\ {4,}) ]] || return 1
  indent=${BASH_REMATCH[1]}
  for (( ; i < n; i++)); do
    line=${fileLines[i]}
    if [[ $line =~ ^[[:space:]]*$ ]]; then
      ((pending++))
    elif [[ $line == "$indent"* ]]; then
      for (( ; pending > 0; pending--)); do blockLines+=(""); done
      blockLines+=("${line#"$indent"}")
    else
      break
    fi
  done
  return 0
}

if [[ -n $setUp ]]; then
  ((${#files[@]} == 1)) || usage
  ReadLines "${files[0]}" || exit 2
  for i in "${!fileLines[@]}"; do
    if [[ ${fileLines[i]} =~ ^[[:space:]]*\<!--[[:space:]]*set-up:[[:space:]]*([^[:space:]]+)[[:space:]]*--\>[[:space:]]*$ ]] &&
      [[ ${BASH_REMATCH[1]} == "$setUp" ]]; then
      if TakeBlock $((i + 1)) && ((${#blockLines[@]} == 1)); then
        printf '%s\n' "${blockLines[0]}"
        exit 0
      fi
      echo "${files[0]}:$((i + 1)): set-up $setUp: no single indented command line after it" >&2
      exit 1
    fi
  done
  echo "${files[0]}: no <!-- set-up: $setUp --> marker" >&2
  exit 1
fi

case $place in
  clone | bundle) commandPrefix='$ ' ;;
  bundle-windows) commandPrefix='> ' ;;
  *) usage ;;
esac
# The reports in the order they arise, on standard output.
exec 2>&1
[[ -d $root ]] || { echo "no directory $root" >&2; exit 2; }
root=$(cd "$root" && pwd -P)
((${#files[@]})) || usage
[[ $timeLimit =~ ^[1-9][0-9]*$ ]] || usage

scratch=$(mktemp -d "${TMPDIR:-/tmp}/transcripts.XXXXXX") || exit 2
wineStarted=""
CleanUp() {
  if [[ -n $wineStarted ]]; then
    wineserver -k >/dev/null 2>&1 </dev/null
    wineserver -w >/dev/null 2>&1 </dev/null
  fi
  rm -rf "$scratch"
}
trap CleanUp EXIT

# The Wine prefix and the first run, which starts Wine's services with none of
# a block's streams: done once, before the first Windows block.
PrepareWine() {
  [[ -n $wineStarted ]] && return 0
  wineStarted=1
  command -v wine >/dev/null || { echo "wine not found" >&2; return 1; }
  export WINEPREFIX=${WINEPREFIX:-$scratch/wineprefix} WINEDEBUG=-all
  # No menu builder: making a prefix would make folders in the home directory.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # Wine's server makes the directory of its socket under TMPDIR and leaves
  # it there: it is one in the scratch directory, whose server is ended first.
  mkdir -p "$scratch/wine-tmp"
  export TMPDIR=$scratch/wine-tmp
  unset DISPLAY WAYLAND_DISPLAY
  setsid -w timeout -k 5 120 wine cmd /c exit </dev/null >/dev/null 2>&1
}

WindowsPath() { printf 'Z:%s' "${1//\//\\}"; }

# Runs one block's commands (the array commands) into the file $1; sets
# runStatus to what the shell or the batch run exited with, 124 or 137 when
# the time limit ended it.
RunBlock() {
  local out=$1 script
  if [[ $place == bundle-windows ]]; then
    PrepareWine || { runStatus=127; : >"$out"; return; }
    script=$scratch/block.bat
    {
      printf '@echo off\r\n'
      printf 'cd /d "%s"\r\n' "$(WindowsPath "$root")"
      printf '%s\r\n' "${commands[@]}"
    } >"$script"
    (cd "$root" && setsid -w timeout -k 5 "$timeLimit" wine cmd /c "$(WindowsPath "$script")" \
      </dev/null >"$out" 2>&1)
    runStatus=$?
  else
    script=$scratch/block.sh
    {
      printf 'cd %q || exit 1\n' "$root"
      printf '%s\n' "${commands[@]}"
    } >"$script"
    rm -rf "$scratch/home" "$scratch/tmp"
    mkdir "$scratch/home" "$scratch/tmp"
    (cd "$root" && HOME=$scratch/home TMPDIR=$scratch/tmp LC_ALL=C \
      setsid -w timeout -k 5 "$timeLimit" bash --noprofile --norc "$script" </dev/null >"$out" 2>&1)
    runStatus=$?
  fi
}

# The lines of file $1 with trailing blanks and CR dropped, one per line.
# A last line without a line end counts as a line.
Trimmed() {
  sed 's/[[:space:]]*$//' "$1"
  [[ -s $1 && -n $(tail -c 1 "$1") ]] && echo
  return 0
}

failures=0 passed=0
for file in "${files[@]}"; do
  if [[ ! -f $file ]]; then
    echo "$file: no such file" >&2
    ((failures++))
    continue
  fi
  ReadLines "$file"
  count=0
  for i in "${!fileLines[@]}"; do
    line=${fileLines[i]}
    [[ $line =~ \<!--[[:space:]]*transcript ]] || continue
    where="$file:$((i + 1))"
    if ! [[ $line =~ ^[[:space:]]*\<!--[[:space:]]*transcript:[[:space:]]*([^[:space:]]+)[[:space:]]*--\>[[:space:]]*$ ]]; then
      echo "$where: malformed transcript marker: $line" >&2
      ((failures++))
      continue
    fi
    markPlace=${BASH_REMATCH[1]}
    case $markPlace in
      clone | bundle | bundle-windows) ;;
      *) echo "$where: unknown place \"$markPlace\"" >&2; ((failures++)); continue ;;
    esac
    if ! TakeBlock $((i + 1)); then
      echo "$where: no indented block after the transcript marker" >&2
      ((failures++))
      continue
    fi
    [[ $markPlace == "$place" ]] || continue
    ((count++))
    where="$file:$((blockStart + 1))"
    commands=() expected=() refused=""
    for line in "${blockLines[@]}"; do
      if [[ $line == "$commandPrefix"* ]]; then
        commands+=("${line#"$commandPrefix"}")
        [[ $line =~ (^|[^[:alnum:]_./-])/tmp([/[:space:]\"\']|$) ]] &&
          refused="a command names /tmp; files a block writes stay in its place"
      else
        ((${#commands[@]})) || refused="the block must start with a \"$commandPrefix\" command"
        expected+=("$line")
      fi
    done
    if [[ -n $refused ]]; then
      echo "$where: $place transcript refused: $refused" >&2
      ((failures++))
      continue
    fi
    RunBlock "$scratch/actual"
    printf '%s\n' "${expected[@]}" | sed 's/[[:space:]]*$//' >"$scratch/expected"
    ((${#expected[@]})) || : >"$scratch/expected"
    Trimmed "$scratch/actual" >"$scratch/shown"
    problem=""
    if ((runStatus == 124 || runStatus == 137)); then
      problem="did not end within $timeLimit s"
    elif ! cmp -s "$scratch/expected" "$scratch/shown"; then
      problem="shows other output than the transcript"
    elif [[ $place != bundle-windows ]] &&
      outside=$(cd "$scratch" && find home tmp -mindepth 1 | head -5 | tr '\n' ' ') &&
      [[ -n $outside ]]; then
      problem="wrote outside its place: $outside"
    fi
    if [[ -n $problem ]]; then
      echo "$where: $place transcript $problem" >&2
      printf '  %s\n' "${commands[@]/#/$commandPrefix}" >&2
      diff -u --label expected --label actual "$scratch/expected" "$scratch/shown" >&2
      ((failures++))
    else
      echo "$where: $place transcript ok"
      ((passed++))
    fi
  done
  for need in "${required[@]}"; do
    if [[ $need == "$file" ]] && ((count == 0)); then
      echo "$file: no $place transcript, and it must have one" >&2
      ((failures++))
    fi
  done
done

echo "$place transcripts: $passed matched, $failures failed"
((failures == 0))
