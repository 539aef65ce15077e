#!/bin/sh
# The firmware's figures, printed by `make firmware`: flash and RAM by part from the link map, the
# memory region's size from the symbols, the stack's high-water mark over the scenario and gallery
# runs and the bundled runs played with a memory, and the instructions per main-loop cycle on the
# main display and on a menu, counted under QEMU's -icount (firmware/figures.tq5).
#   firmware/figures.sh BUILD      (BUILD: the host build, with firmware/ and bin/tq5-firmware-run)
set -eu
build=$1
source=$(cd "$(dirname "$0")/.." && pwd)
map=$build/firmware/tq5-firmware.map
run=$build/bin/tq5-firmware-run

echo "The firmware: $build/firmware/tq5-firmware.elf"
arm-none-eabi-size "$build/firmware/tq5-firmware.elf"
echo
echo "Flash and RAM by part, in bytes (from $map):"
sed -n '/^Linker script and memory map/,$p' "$map" | awk '
  function hex(text,    i, n) {
    n = 0
    for (i = 3; i <= length(text); ++i)
      n = n * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
    return n
  }
  function part(file) {
    if (file ~ /CMakeFiles\/part_fonts\.dir/) return "fonts and icons"
    if (file ~ /CMakeFiles\/part_lcd\.dir/) return "LCD drawing"
    if (file ~ /CMakeFiles\/part_screens\.dir/) return "screens"
    if (file ~ /CMakeFiles\/part_core\.dir/) return "core"
    if (file ~ /CMakeFiles\/part_engine\.dir/) return "power cycle and engine"
    if (file ~ /CMakeFiles\/tq5-firmware\.dir/) return "board"
    if (file ~ /lib(c_nano|gcc|stdc\+\+_nano|m)\.a/) return "C library"
    return "alignment and other"
  }
  function add(size, file) {
    p = part(file)
    if (out == ".text" || out == ".ARM.exidx" || out == ".data") flash[p] += size
    if (out == ".data" || out == ".bss") ram[p] += size
    seen[p] = 1
  }
  /^\.[A-Za-z_]/ {
    out = $1
    if (out == ".stack") stack = hex($3)
    if (out == ".text" || out == ".ARM.exidx" || out == ".data") flashTotal += hex($3)
    if (out == ".data" || out == ".bss") ramTotal += hex($3)
    pending = ""
    next
  }
  out != ".text" && out != ".ARM.exidx" && out != ".data" && out != ".bss" { next }
  /^ \*fill\*/ { add(hex($3), ""); next }
  /^ [.A-Za-z_*]/ && NF == 1 { pending = $1; next }
  /^ [.A-Za-z_]/ && NF >= 4 && $2 ~ /^0x/ && $3 ~ /^0x/ { add(hex($3), $4); next }
  pending != "" && NF >= 3 && $1 ~ /^0x/ && $2 ~ /^0x/ { add(hex($2), $3); pending = ""; next }
  END {
    n = split("fonts and icons|LCD drawing|screens|core|power cycle and engine|board|" \
              "C library|alignment and other", order, "|")
    printf "  %-24s %7s %7s\n", "part", "flash", "RAM"
    for (i = 1; i <= n; ++i) {
      p = order[i]
      printf "  %-24s %7d %7d\n", p, flash[p], ram[p]
      tf += flash[p]; tr += ram[p]
    }
    printf "  %-24s %7s %7d\n", "stack (reserved)", "", stack
    printf "  %-24s %7d %7d\n", "total", flashTotal, ramTotal + stack
    if (tf != flashTotal || tr != ramTotal)
      printf "  (the parts add up to %d and %d: the linker merges equal string constants that\n" \
             "  several objects hold, and the map counts them in each)\n", tf, tr
  }'

region=$(arm-none-eabi-nm -S -C "$build/firmware/tq5-firmware.elf" |
       sed -n 's/^[0-9a-f]* \([0-9a-f]*\) [bB] .*::instrumentMemory$/\1/p')
echo "  of the board's RAM, the memory region (RamMemory: the $(
      sed -n 's/^constexpr std::size_t MEMORY_BYTES = \([0-9]*\);$/\1/p' "$source/engine/memory.h"
      )-byte record and its store): $((0x$region)) bytes"

echo
echo "Stack and instructions, counted in QEMU (-icount shift=0: SysTick's 25 MHz is one tick per"
echo "40 instructions):"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The instructions as the instrument runs without a memory, then with one.
for memory in "" "--memory $work/tq5.mem"; do
  [ -n "$memory" ] && echo "  with the memory on:"
  "$run" --figures $memory "$source/firmware/figures.tq5" 2>&1 >/dev/null | grep '^cycles' |
    sed -n '1s/^/  on the main display: /p; 2s/^/  on MAIN MENU:        /p'
  rm -f "$work/tq5.mem"
done
high=0
size=0
# Each bundled run played to its end with the memory on.
for csv in "$source"/runs/*.csv; do
  printf 'on\nplay "%s"\nwait run\nlcd\n' "$csv" >"$work/$(basename "$csv" .csv).tq5"
done
for script in "$source/firmware/figures.tq5" "$source"/tests/scripts/*.tq5 \
              "$source"/docs/gallery/*.tq5 "$work"/*.tq5; do
  report=$("$run" --figures --memory "$work/tq5.mem" "$script" 2>&1 >/dev/null) || true
  rm -f "$work/tq5.mem"
  case "$report" in *"does not take"*) continue ;; esac
  stack=$(printf '%s\n' "$report" | sed -n 's/^stack: \([0-9]*\) of \([0-9]*\) bytes$/\1 \2/p')
  if [ -n "$stack" ]; then
    set -- $stack
    [ "$1" -gt "$high" ] && high=$1
    size=$2
  fi
done
echo "  stack high-water mark over firmware/figures.tq5, the scenarios, the gallery and the"
echo "  bundled runs, each with the memory on: $high of $size bytes"
