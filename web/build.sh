#!/usr/bin/env bash
# Builds the page into BUILD/site (default build-web): the engine as WebAssembly with Debian's
# emscripten, the page, the face picture and the icon. Extra arguments go to the first configure.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-web}
shift || true
# This machine's node may not look in Debian's node module folder, where emscripten's tools find
# acorn and the other modules they load.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! command -v emcmake >/dev/null; then
  echo "tq5: emcmake not found: install Debian's emscripten (make deps)" >&2
  exit 1
fi
[ -f "$build/build.ninja" ] || emcmake cmake -S "$root/web" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
