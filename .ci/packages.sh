# Sourced by the CI scripts: ensure_packages NAME... installs, from Debian's
# archive, those of the named packages that this machine does not have.
# Each apt-get waits up to ten minutes for the package lock, which the
# daily apt job of a fresh machine may hold, instead of failing at once.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    apt-get -o DPkg::Lock::Timeout=600 update
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
  fi
}
