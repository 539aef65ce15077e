#!/bin/sh
# What the firmware's build refuses, tried with the ARM compiler and the board's linker script:
# a program that takes memory from the heap does not link, and a malformed pixel-art picture stops
# the compile without exceptions, while a good one compiles.
#   buildchecks.sh SOURCE_DIR
set -u
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cxx="arm-none-eabi-g++ -mcpu=cortex-m3 -mthumb -std=c++20 -Os -fno-exceptions -fno-rtti -I$source"
failed=0

cat >"$work/heap.cpp" <<'CPP'
#include <cstdlib>
void* volatile Taken;
extern "C" void ResetHandler() { Taken = std::malloc(16); }
CPP
if out=$($cxx --specs=nano.specs -nostartfiles -T "$source/firmware/tq5.ld" "$work/heap.cpp" \
           -o "$work/heap.elf" 2>&1); then
  echo "a program that calls malloc linked"; failed=1
else
  case "$out" in
    *"the firmware uses no heap, but malloc or sbrk was linked in"*) echo "heap refused: ok" ;;
    *) echo "the link failed, but not on the heap:"; echo "$out"; failed=1 ;;
  esac
fi

cat >"$work/art.cpp" <<'CPP'
#include "lcd/pixelart.h"
constexpr const char* ROWS[] = {"#.#.#.#.", "ART_ROW_"};  // the first column is read
constexpr uint8_t COLUMN = pixelart::ColumnLsbTop(ROWS, 0, 0, 2);
static_assert(COLUMN == 3);
CPP
sed 's/ART_ROW_/#.#.#.#./' "$work/art.cpp" >"$work/good.cpp"
sed 's/ART_ROW_/x.#.#.#./' "$work/art.cpp" >"$work/bad.cpp"
if ! out=$($cxx -fsyntax-only "$work/good.cpp" 2>&1); then
  echo "good pixel art does not compile without exceptions:"; echo "$out"; failed=1
fi
if out=$($cxx -fsyntax-only "$work/bad.cpp" 2>&1); then
  echo "malformed pixel art compiled"; failed=1
else
  case "$out" in
    *"pixel art may hold only"*) echo "malformed pixel art refused: ok" ;;
    *) echo "malformed pixel art failed otherwise:"; echo "$out"; failed=1 ;;
  esac
fi
exit $failed
