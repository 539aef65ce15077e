#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the documentation need, when any is
# missing. Graphviz draws the screen map; the install test validates the desktop entry and builds
# the Debian package (dpkg-shlibdeps); the X server tools serve the real-window test, which is
# skipped where they cannot be had, and the window screenshot of the README. The aarch64 cross
# build needs the cross compiler, qemu-user to run its tests, and the ARM libpng, GoogleTest and
# C++ library of Debian's multiarch (the arm64 architecture is added to dpkg for them). The
# firmware needs the Cortex-M compiler with newlib-nano and its C++ headers, and QEMU's ARM boards.
set -u
required=(g++ cmake ninja-build make qt6-base-dev libjpeg62-turbo-dev libpng-dev libgtest-dev
          libgmock-dev libbenchmark-dev desktop-file-utils dpkg-dev graphviz
          g++-aarch64-linux-gnu qemu-user libpng-dev:arm64 libgtest-dev:arm64 libstdc++6:arm64)
# The page: the engine as WebAssembly, and Chromium for its tests and pictures.
required+=(emscripten chromium chromium-driver python3-selenium)
required+=(gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib qemu-system-arm)
optional=(xvfb xdotool x11-apps imagemagick)

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install() {
  if [ "$(id -u)" -eq 0 ]; then sudo=""; elif command -v sudo >/dev/null; then sudo="sudo -n";
  else return 1; fi
  if [[ " $* " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64 || return 1
  fi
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
