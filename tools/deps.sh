#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -u
packages=(g++ cmake ninja-build make qt6-base-dev libjpeg62-turbo-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xdotool x11-apps imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; elif command -v sudo >/dev/null; then sudo="sudo -n"; else sudo="none"; fi
if [ "$sudo" != "none" ] && $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null \
   && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null >/dev/null; then
  exit 0
fi
echo "tq5: cannot install the missing packages: ${missing[*]} (install them with apt-get as root)" >&2
exit 1
