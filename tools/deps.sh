#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the documentation need, when any is
# missing. Graphviz draws the screen map; the install test validates the desktop entry and builds
# the Debian package (dpkg-shlibdeps); the X server tools serve the real-window test, which is
# skipped where they cannot be had, and the window screenshot of the README.
set -u
required=(g++ cmake ninja-build make qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
          libbenchmark-dev desktop-file-utils dpkg-dev graphviz)
optional=(xvfb xdotool x11-apps imagemagick)

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install() {
  if [ "$(id -u)" -eq 0 ]; then sudo=""; elif command -v sudo >/dev/null; then sudo="sudo -n";
  else return 1; fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null >/dev/null 2>&1 || true
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" </dev/null >/dev/null
}

mapfile -t missing < <(missing_of "${required[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if ! install "${missing[@]}"; then
    mapfile -t missing < <(missing_of "${required[@]}")
    echo "tq5: cannot install the missing packages: ${missing[*]} (install them with apt-get as root)" >&2
    exit 1
  fi
fi
mapfile -t missing < <(missing_of "${optional[@]}")
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  install "${missing[@]}" || echo "tq5: cannot install ${missing[*]}: the real-window test will be skipped" >&2
fi
exit 0
