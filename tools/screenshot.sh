#!/usr/bin/env bash
# Takes the README's picture of the simulator: the real program on a private X server (Xvfb),
# switched on with a click on "ON", 45000 RPM typed into the "Engine RPM" field (2250 pulses), and
# the window photographed once the main display shows the reading. With --run, the guide's picture
# of a run played instead: the program started as a demo (tq5 --run FILE --speed 60 --on) and
# photographed SECONDS later, the run SECONDS minutes in.
# Usage: tools/screenshot.sh [--run FILE --at SECONDS] PATH/TO/tq5 OUT.png
set -euo pipefail

usage() {
  echo "usage: tools/screenshot.sh [--run FILE --at SECONDS] PATH/TO/tq5 OUT.png" >&2
  exit 2
}
run=
at=
if [ $# -ge 1 ] && [ "$1" = --run ]; then
  [ $# -eq 6 ] && [ "$3" = --at ] && [[ "$4" =~ ^[0-9]+$ ]] || usage
  run=$2
  at=$4
  shift 4
fi
[ $# -eq 2 ] || usage
program=$1
out=$2
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done

ON_BUTTON=(88 352)      # "ON", in the window's client coordinates
BAR_CORNER=(40 199)     # LCD pixel (0, 53), the bar frame's bottom left: lit once the main loop runs
RPM_FIELD=(481 87)      # the "Engine RPM" field
RPM=45000               # 2250 pulses in each 500 ms window
TITLE='^Cirrovane Zenthar TQ-5$'

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start; see its log:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

demo=()
[ -z "$run" ] || demo=(--run "$run" --speed 60 --on)
QT_QPA_PLATFORM=xcb "$program" "${demo[@]}" >"$work/tq5.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --name "$TITLE" | head -n1) || true
[ -n "$window" ] || { echo "screenshot: the window did not appear; its output:" >&2; cat "$work/tq5.log" >&2; exit 1; }
geometry=$(xdotool getwindowgeometry --shell "$window")
X=$(sed -n 's/^X=\([0-9]*\)$/\1/p' <<<"$geometry")
Y=$(sed -n 's/^Y=\([0-9]*\)$/\1/p' <<<"$geometry")
[ -n "$X" ] && [ -n "$Y" ] || { echo "screenshot: cannot tell where the window is" >&2; exit 1; }
if [ -n "$run" ]; then
  sleep "$at"
  import -window "$window" "png:$out"
  echo "screenshot: wrote $out"
  exit 0
fi
sleep 1  # the first paint

click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }
colour_at() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }
click "${ON_BUTTON[@]}"
for _ in $(seq 100); do [ "$(colour_at "${BAR_CORNER[@]}")" = "#000000" ] && break; sleep 0.2; done
[ "$(colour_at "${BAR_CORNER[@]}")" = "#000000" ] || { echo "screenshot: the main loop did not start" >&2; exit 1; }
click "${RPM_FIELD[@]}"
xdotool key --delay 5 ctrl+a
xdotool type --delay 20 "$RPM"
xdotool key --delay 5 Return
sleep 3  # pulse windows close every 500 ms

import -window "$window" "png:$out"
echo "screenshot: wrote $out"
