#!/usr/bin/env bash
# tools/deps.sh against a fake apt-get, dpkg, dpkg-query, id and sudo (first on PATH, with their
# own package database in a temporary folder): only the groups asked for, only their missing
# packages, stamps that spare dpkg a second question, and a locked or offline package manager, a
# partial install or a refused sudo named with the group and the command to install by hand.
# Also make run, whose window group cannot be installed: it stops before configuring.
# Usage: deps_check.sh SOURCE_DIR
set -u
source_dir=$1
deps=$source_dir/tools/deps.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
passed=0
check() {  # check WHAT COMMAND...: counts a pass, or names the case
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else echo "FAILED: $case: $what" >&2; failed=$((failed + 1)); fi
}

fakes=$tmp/bin
mkdir -p "$fakes"
# The fakes keep their state in FAKE_DIR: missing (the packages not installed; any other is), half
# (packages dpkg left half-configured), unavailable (names apt-get cannot find), foreign (dpkg's
# added architectures), calls (every call, one a line), dpkg/status (touched by an install).
cat >"$fakes/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$FAKE_DIR/calls"
rc=0
for p in "$@"; do
  case "$p" in -*) continue ;; *:*) name=$p ;; *) name=$p:amd64 ;; esac
  if grep -qxF "$p" "$FAKE_DIR/missing"; then
    echo "dpkg-query: no packages found matching $p" >&2
    rc=1
  elif grep -qxF "$p" "$FAKE_DIR/half"; then
    echo "$name=install ok half-configured"
  else
    echo "$name=install ok installed"
  fi
done
exit $rc
FAKE
cat >"$fakes/dpkg" <<'FAKE'
#!/usr/bin/env bash
echo "dpkg $*" >>"$FAKE_DIR/calls"
case "$1" in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$FAKE_DIR/foreign" ;;
  --add-architecture)
    if [ "$FAKE_APT" = locked ]; then
      echo "dpkg: error: dpkg frontend lock was locked by another process with pid 4242" >&2
      exit 2
    fi
    echo "$2" >>"$FAKE_DIR/foreign" ;;
esac
FAKE
# FAKE_APT: ok, locked (another apt holds the lock), offline (nothing can be fetched), or partial
# (the first package installs, dpkg fails on the next and leaves it half-configured).
cat >"$fakes/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_DIR/calls"
case " $* " in
  *" update "*)
    if [ "$FAKE_APT" = offline ]; then
      echo "W: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure resolving 'deb.debian.org'" >&2
      echo "E: Some index files failed to download. They have been ignored, or old ones used instead." >&2
      exit 100
    fi
    exit 0 ;;
esac
packages=()
for a in "$@"; do case "$a" in -*|DPkg::*|install) ;; *) packages+=("$a") ;; esac; done
case "$FAKE_APT" in
  locked)
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100 ;;
  offline)
    echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/${packages[0]}.deb  Temporary failure resolving 'deb.debian.org'" >&2
    exit 100 ;;
esac
for p in "${packages[@]}"; do
  ! grep -qxF "$p" "$FAKE_DIR/unavailable" || { echo "E: Unable to locate package $p" >&2; exit 100; }
done
touch "$FAKE_DIR/dpkg/status"
first=yes
for p in "${packages[@]}"; do
  grep -vxF "$p" "$FAKE_DIR/missing" >"$FAKE_DIR/missing.new"
  mv "$FAKE_DIR/missing.new" "$FAKE_DIR/missing"
  if [ "$FAKE_APT" = partial ] && [ $first = no ]; then
    echo "$p" >>"$FAKE_DIR/half"
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
    exit 100
  fi
  first=no
done
FAKE
cat >"$fakes/id" <<'FAKE'
#!/usr/bin/env bash
echo "$FAKE_UID"
FAKE
# FAKE_SUDO: ok, or refuse (a password is required).
cat >"$fakes/sudo" <<'FAKE'
#!/usr/bin/env bash
echo "sudo $*" >>"$FAKE_DIR/calls"
[ "$FAKE_SUDO" = ok ] || { echo "sudo: a password is required" >&2; exit 1; }
[ "$1" = -n ] && shift
exec "$@"
FAKE
chmod +x "$fakes"/*
export PATH=$fakes:$PATH FAKE_DIR=$tmp/fake DPKG_ADMINDIR=$tmp/fake/dpkg

window="g++ cmake ninja-build make qt6-base-dev libjpeg62-turbo-dev libpng-dev"
# A fresh fake machine: every package installed but the named ones, which apt-get can install.
machine() {  # machine MISSING...
  rm -rf "$FAKE_DIR" "$tmp/stamps"
  mkdir -p "$FAKE_DIR/dpkg"
  : >"$FAKE_DIR/calls"
  : >"$FAKE_DIR/foreign"
  : >"$FAKE_DIR/half"
  : >"$FAKE_DIR/unavailable"
  printf '%s\n' "$@" >"$FAKE_DIR/missing"
  touch -d '1 hour ago' "$FAKE_DIR/dpkg/status"
  export FAKE_APT=ok FAKE_UID=0 FAKE_SUDO=ok
}
run() {  # run ARGS...: tools/deps.sh with stamps; its output and status in out, err and rc
  "$deps" --stamps "$tmp/stamps" "$@" >"$tmp/out" 2>"$tmp/err"
  rc=$?
}
not() { ! "$@"; }
called() { grep -q -- "$1" "$FAKE_DIR/calls"; }
said() { grep -qF -- "$1" "$tmp/$2"; }
stamped() { [ -f "$tmp/stamps/$1.stamp" ]; }

case="a complete group is asked of dpkg once, then taken from its stamp"
machine
run window
check "status 0" [ $rc -eq 0 ]
check "dpkg asked" called "^dpkg-query"
check "stamp holds the list" [ "$(cat "$tmp/stamps/window.stamp")" = "$window" ]
check "nothing installed" [ ! -e "$tmp/stamps/installed" ]
: >"$FAKE_DIR/calls"
run window
check "status 0 again" [ $rc -eq 0 ]
check "no call at all the second time" [ ! -s "$FAKE_DIR/calls" ]
check "nothing said" [ ! -s "$tmp/out" -a ! -s "$tmp/err" ]

case="a changed list, or dpkg's database changed since, asks again"
echo "g++ cmake" >"$tmp/stamps/window.stamp"
: >"$FAKE_DIR/calls"
run window
check "asked again for a changed list" called "^dpkg-query"
check "stamp renewed" [ "$(cat "$tmp/stamps/window.stamp")" = "$window" ]
touch -d '1 minute ago' "$tmp/stamps/window.stamp"
touch "$FAKE_DIR/dpkg/status"
: >"$FAKE_DIR/calls"
run window
check "asked again after dpkg changed" called "^dpkg-query"

case="only the groups asked for: the page's missing browser does not touch the window"
machine chromium
run window
check "status 0" [ $rc -eq 0 ]
check "apt-get not run" not called "^apt-get"

case="a missing package is installed, and only it"
machine qt6-base-dev
run window
check "status 0" [ $rc -eq 0 ]
check "no complaint" [ ! -s "$tmp/err" ]
check "apt-get run twice" [ "$(grep -c '^apt-get' "$FAKE_DIR/calls")" = 2 ]
check "the lists updated" called "^apt-get .*update"
check "that package installed alone" called "^apt-get .*install -y qt6-base-dev$"
check "says what it installs" said "installing the window group's missing packages: qt6-base-dev" out
check "stamped" stamped window
check "marks that packages were installed" [ -e "$tmp/stamps/installed" ]

case="a locked dpkg names the group, the packages, apt's complaint and the command by hand"
machine qt6-base-dev libpng-dev
FAKE_APT=locked
run window
check "status 1" [ $rc -eq 1 ]
check "group and packages" said "the window group could not be installed; still missing: qt6-base-dev libpng-dev" err
check "apt's complaint" said "Could not get lock /var/lib/dpkg/lock-frontend" err
check "apt-get waited for the lock first" called "^apt-get .*-o DPkg::Lock::Timeout=[1-9]"
check "by hand" said "  sudo apt-get install qt6-base-dev libpng-dev" err
check "not stamped" not stamped window

case="offline: the fetch that failed is shown"
machine qt6-base-dev
FAKE_APT=offline
run window
check "status 1" [ $rc -eq 1 ]
check "the failed fetch" said "Temporary failure resolving 'deb.debian.org'" err
check "by hand" said "  sudo apt-get install qt6-base-dev" err
check "not stamped" not stamped window

case="a partial install names only what is still missing"
machine qt6-base-dev libjpeg62-turbo-dev
FAKE_APT=partial
run window
check "status 1" [ $rc -eq 1 ]
check "still missing: the half-configured one alone" \
  said "the window group could not be installed; still missing: libjpeg62-turbo-dev" err
check "by hand, that one" said "  sudo apt-get install libjpeg62-turbo-dev" err
check "dpkg's error" said "Sub-process /usr/bin/dpkg returned an error code (1)" err
check "not stamped" not stamped window

case="a group that cannot be installed fails alone: the others are installed and stamped"
machine qt6-base-dev emscripten chromium
echo chromium >"$FAKE_DIR/unavailable"
run web window
check "status 1" [ $rc -eq 1 ]
check "window installed" not grep -qx qt6-base-dev "$FAKE_DIR/missing"
check "window stamped" stamped window
check "web named" said "the web group could not be installed; still missing: emscripten chromium" err
check "with apt's word" said "Unable to locate package chromium" err
check "web not stamped" not stamped web
check "the window not named" not said "the window group" err

case="aarch64: the arm64 architecture is added before the install, or named in the command by hand"
machine libpng-dev:arm64
run aarch64
check "status 0" [ $rc -eq 0 ]
check "architecture added, then lists updated" \
  [ "$(grep -n 'add-architecture arm64' "$FAKE_DIR/calls" | cut -d: -f1)" -lt \
    "$(grep -n '^apt-get.*update' "$FAKE_DIR/calls" | cut -d: -f1)" ]
check "only the missing one installed" called "^apt-get .*install -y libpng-dev:arm64$"
machine libpng-dev:arm64
FAKE_APT=locked
run aarch64
check "by hand with the architecture" \
  said "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install libpng-dev:arm64" err

case="not root: through sudo, and a sudo that wants a password is named"
machine qt6-base-dev
FAKE_UID=1000
run window
check "status 0" [ $rc -eq 0 ]
check "installed through sudo -n" \
  called "^sudo -n env DEBIAN_FRONTEND=noninteractive apt-get .*install -y qt6-base-dev$"
machine qt6-base-dev
FAKE_UID=1000 FAKE_SUDO=refuse
run window
check "status 1" [ $rc -eq 1 ]
check "sudo's word" said "sudo: a password is required" err
check "the command by hand" said "  sudo apt-get install qt6-base-dev" err

case="no group: every group; an unknown group is refused before anything runs"
machine
run
for group in window tests web firmware aarch64 docs; do check "$group stamped" stamped $group; done
machine
run window pages
check "status 2" [ $rc -eq 2 ]
check "the groups named" said "there is no group 'pages' (the groups: window tests web firmware aarch64 docs)" err
check "nothing asked" [ ! -s "$FAKE_DIR/calls" ]

case="make run with a locked dpkg stops before configuring, saying why"
machine qt6-base-dev
FAKE_APT=locked
make -C "$source_dir" --no-print-directory run BUILD="$tmp/build" >"$tmp/out" 2>"$tmp/err"
rc=$?
check "make fails" [ $rc -ne 0 ]
check "the group" said "the window group could not be installed" err
check "the command by hand" said "  sudo apt-get install qt6-base-dev" err
check "not configured" [ ! -e "$tmp/build/build.ninja" ]

echo "deps_check: $passed passed, $failed failed"
[ $failed -eq 0 ]
