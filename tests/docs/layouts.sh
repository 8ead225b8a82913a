# shellcheck shell=bash
# Sourced by the documentation tests: MakeLayouts DIR SOURCE PROGRAM... makes
# in DIR two places that the transcripts of the documents run in, holding
# (symbolic links to) the given programs of this build:
#   DIR/clone   like a clone after the build: examples/, README.md, docs/,
#               the programs in build/bin/
#   DIR/bundle  like the unpacked release bundle: the programs, examples/,
#               README.md (the bundle's start page, docs/bundle-readme.md)
#               and user-guide.md at the top
MakeLayouts() {
  local dir=$1 source=$2 program
  shift 2
  mkdir -p "$dir/clone/build/bin" "$dir/bundle" || return 1
  cp -R "$source/examples" "$source/README.md" "$source/docs" "$dir/clone/" || return 1
  cp -R "$source/examples" "$source/docs/user-guide.md" "$dir/bundle/" || return 1
  cp "$source/docs/bundle-readme.md" "$dir/bundle/README.md" || return 1
  for program in "$@"; do
    ln -s "$program" "$dir/clone/build/bin/" && ln -s "$program" "$dir/bundle/" || return 1
  done
}
