#!/usr/bin/env bash
# Installs the Debian packages of the named groups, one group per purpose, when any is missing.
# Usage: tools/deps.sh [--stamps DIR] [GROUP...]   (no GROUP: every group, as make test needs)
#
# Each make target asks only for the groups it needs, so that the window does not wait for the
# page's browser or the cross compilers, and a group that cannot be installed stops only the
# targets that need it: its missing packages are named with the command that installs them by
# hand, the other groups asked for are still installed, and the exit status is 1.
#
# With --stamps, a group found complete leaves DIR/GROUP.stamp holding its package list. While the
# stamp holds the same list and is newer than dpkg's database, the group is taken as installed
# without asking dpkg, so a build with nothing new to install starts at once; a changed list, or
# any install or removal since, checks again. DIR/installed is touched whenever packages were
# installed, for the Makefile to configure the build again and find them.
# The groups below are read by name, which shellcheck does not follow.
# shellcheck disable=SC2034
set -u

# The window: compiler, CMake, Ninja, Qt, libjpeg for the face picture, libpng for LCD pictures.
window=(g++ cmake ninja-build make qt6-base-dev libjpeg62-turbo-dev libpng-dev)
# The tests and benchmarks; the install test validates the desktop entry and builds the Debian
# package (dpkg-shlibdeps). make test asks for every group besides.
tests=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils dpkg-dev)
# The page: the engine as WebAssembly (emcmake drives CMake and Ninja), and Chromium, its driver
# and Selenium for its tests and its picture.
web=(cmake ninja-build emscripten chromium chromium-driver python3-selenium)
# The firmware: the Cortex-M compiler with newlib-nano and its C++ headers, and QEMU's ARM boards.
firmware=(gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib qemu-system-arm)
# The aarch64 cross build: the cross compiler, qemu-user to run its tests, and the ARM libpng,
# GoogleTest and C++ library of Debian's multiarch (the arm64 architecture is added to dpkg).
aarch64=(cmake ninja-build g++-aarch64-linux-gnu qemu-user libpng-dev:arm64 libgtest-dev:arm64
         libstdc++6:arm64)
# The documentation: Graphviz draws the screen map; the X server tools photograph the real window
# (and serve the real-window tests).
docs=(graphviz xvfb xdotool x11-apps imagemagick)
groups=(window tests web firmware aarch64 docs)

status_file=${DPKG_ADMINDIR:-/var/lib/dpkg}/status
stamps=""
if [ "${1:-}" = "--stamps" ]; then
  [ $# -ge 2 ] || { echo "usage: tools/deps.sh [--stamps DIR] [GROUP...]" >&2; exit 2; }
  stamps=$2
  shift 2
fi
[ $# -gt 0 ] || set -- "${groups[@]}"
for group in "$@"; do
  if [[ " ${groups[*]} " != *" $group "* ]]; then
    echo "tools/deps.sh: there is no group '$group' (the groups: ${groups[*]})" >&2
    exit 2
  fi
done

# The group's packages, one line.
list_of() { local -n packages=$1; echo "${packages[*]}"; }

stamp_holds() {
  local stamp=$stamps/$1.stamp
  [ -n "$stamps" ] && [ -f "$stamp" ] && [ "$stamp" -nt "$status_file" ] &&
    [ "$(<"$stamp")" = "$(list_of "$1")" ]
}

write_stamp() {
  [ -n "$stamps" ] || return 0
  mkdir -p "$stamps" && list_of "$1" >"$stamps/$1.stamp.new" &&
    mv -f "$stamps/$1.stamp.new" "$stamps/$1.stamp"
}

# Prints the group's packages that are not installed, one a line, in one question to dpkg. A name
# without an architecture is the machine's own package or one for all architectures.
missing_of() {
  local -n packages=$1
  local native installed p
  native=$(dpkg --print-architecture 2>/dev/null)
  installed=" $(dpkg-query -W -f='${Package}:${Architecture}=${Status}\n' "${packages[@]}" 2>/dev/null |
                sed -n 's/=[a-z]* ok installed$//p' | tr '\n' ' ')"
  for p in "${packages[@]}"; do
    case "$p" in
      *:*) [[ $installed == *" $p "* ]] ;;
      *) [[ $installed == *" $p:$native "* || $installed == *" $p:all "* ]] ;;
    esac || echo "$p"
  done
}

needs_arm64() {
  [[ " $* " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64
}

# The command that installs the packages by hand.
by_hand() {
  local command="sudo apt-get install $*"
  if needs_arm64 "$@"; then
    command="sudo dpkg --add-architecture arm64 && sudo apt-get update && $command"
  fi
  echo "$command"
}

apt_log=$(mktemp)
trap 'rm -f "$apt_log"' EXIT
updated=no
# Another apt or dpkg at work holds the lock: wait for it a while rather than fail at once.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=60)

# Installs the packages, with what apt-get and sudo say kept in apt_log; fails when any step did.
install() {
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "not root, and there is no sudo to install with" >"$apt_log"
      return 1
    fi
    sudo=(sudo -n)
  fi
  if needs_arm64 "$@"; then
    "${sudo[@]}" dpkg --add-architecture arm64 </dev/null >/dev/null 2>>"$apt_log" || return 1
    updated=no
  fi
  # An update that fails (offline) still leaves the install to try the lists and archives at hand.
  if [ "$updated" = no ]; then
    "${sudo[@]}" "${apt[@]}" update </dev/null >/dev/null 2>>"$apt_log"
    updated=yes
  fi
  "${sudo[@]}" "${apt[@]}" install -y "$@" </dev/null >/dev/null 2>>"$apt_log"
}

failed=no
for group in "$@"; do
  stamp_holds "$group" && continue
  mapfile -t missing < <(missing_of "$group")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "tq5: installing the $group group's missing packages: ${missing[*]}"
    : >"$apt_log"
    install "${missing[@]}"
    [ -z "$stamps" ] || { mkdir -p "$stamps" && touch "$stamps/installed"; }
    mapfile -t missing < <(missing_of "$group")
    if [ ${#missing[@]} -gt 0 ]; then
      {
        echo "tq5: the $group group could not be installed; still missing: ${missing[*]}"
        if [ -s "$apt_log" ]; then
          echo "tq5: the install said:"
          tail -n 20 "$apt_log" | sed 's/^/  /'
        fi
        echo "tq5: install them by hand, then run make again:"
        echo "  $(by_hand "${missing[@]}")"
      } >&2
      failed=yes
      continue
    fi
  fi
  write_stamp "$group"
done
[ "$failed" = no ]
