#!/usr/bin/env bash
# The simulator window under Xvfb: main-loop cycles per second, repaints of the LCD picture per
# second, and the processor time of the simulator and of the X server, over a stretch of running.
# Each program given is measured in three scenes, each in a new X server and a new program:
#   steady  the main display at 45000 RPM (slider 2250), nothing touched;
#   alarm   the slider at its end (400000 RPM): the alarm blinks the readout, the bar and the lamp;
#   sweep   the slider thrown between its ends ("End", "Home") as fast as xdotool can type: the
#           caption beside it changes all the time, the reading with every pulse window;
#   run60   the demo: the training flight played at x60 from its start with the instrument on
#           (tq5 --run runs/training-flight.csv --speed 60 --on), 600 steps a second, the slider
#           following the run, measured from 2 s in for at most 16 s, before the run ends (a
#           program without --run is not measured in it).
# Besides the cycles and repaints, the 100 ms steps handed to the instrument per second and those
# merged away over the stretch (- for a program that does not name them).
# The counts come from a small library preloaded into the program (bench/windowcounters.cpp, built
# as build/bench/libtq5windowcounters.so), so an older build can be measured the same way.
#
# Usage: bench/window.sh [-s SECONDS] [-c COUNTERS.so] [-S SCENES] PROGRAM [PROGRAM ...]
#   e.g. bench/window.sh build/bin/tq5 ../old/build/bin/tq5
#        bench/window.sh -S run60 build/bin/tq5
# Needs Xvfb and xdotool (tools/deps.sh installs them).
set -euo pipefail

seconds=30
scenes="steady alarm sweep run60"
counters="$(dirname "$0")/../build/bench/libtq5windowcounters.so"
training_flight=$(realpath "$(dirname "$0")/../runs/training-flight.csv")
while getopts "s:c:S:" option; do
    case $option in
    s) seconds=$OPTARG ;;
    c) counters=$OPTARG ;;
    S) scenes=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -eq 0 ]; then
    echo "usage: bench/window.sh [-s SECONDS] [-c COUNTERS.so] [-S SCENES]" \
         "PROGRAM [PROGRAM ...]" >&2
    exit 2
fi
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "window.sh: $tool is not installed" >&2; exit 2; }
done
counters=$(realpath "$counters")
[ -f "$counters" ] || { echo "window.sh: no $counters (build the project first)" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

ticks_per_second=$(getconf CLK_TCK)
# Processor time of a process so far, in clock ticks (user + system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The counters' last line: milliseconds, events handled, LCD repaints, steps, merged steps.
last_counts() { tail -n 1 "$work/counters"; }

measure() {
    local program=$1 scene=$2 over=$seconds
    local options=()
    if [ "$scene" = run60 ]; then
        "$program" --help 2>/dev/null | grep -q -- '--run' || return 0
        options=(--run "$training_flight" --speed 60 --on)
        [ "$over" -le 16 ] || over=16
    fi
    rm -f "$work/counters"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    local xvfb=$!
    pids+=("$xvfb")
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    local display=":$(head -n 1 "$work/display")"

    DISPLAY=$display QT_QPA_PLATFORM=xcb LD_PRELOAD=$counters TQ5_COUNTERS=$work/counters \
        "$program" "${options[@]}" >"$work/program.log" 2>&1 &
    local simulator=$!
    pids+=("$simulator")

    local window
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible \
        --name '^Cirrovane Zenthar TQ-5$' | head -n 1)
    eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
    if [ "$scene" != run60 ]; then
        # "ON", then the slider: a click gives it the keyboard, Home and 225 pages of 10 make 2250.
        DISPLAY=$display xdotool mousemove --sync $((X + 88)) $((Y + 352)) click 1
        sleep 3
        DISPLAY=$display xdotool mousemove --sync $((X + 516)) $((Y + 24)) click 1
        DISPLAY=$display xdotool key Home
        DISPLAY=$display xdotool key --delay 1 --repeat 225 --repeat-delay 1 Prior
        if [ "$scene" = alarm ]; then DISPLAY=$display xdotool key End; fi
    fi
    sleep 2

    local start_counts start_sim start_x
    start_counts=$(last_counts)
    start_sim=$(cpu_ticks $simulator)
    start_x=$(cpu_ticks $xvfb)
    if [ "$scene" = sweep ]; then
        DISPLAY=$display timeout "$over" xdotool key --delay 1 --repeat 1000000 \
            --repeat-delay 1 End Home || true
    else
        sleep "$over"
    fi
    sleep 0.2  # the counters are written every 100 ms
    local end_counts end_sim end_x
    end_counts=$(last_counts)
    end_sim=$(cpu_ticks $simulator)
    end_x=$(cpu_ticks $xvfb)

    kill $simulator $xvfb 2>/dev/null || true
    wait $simulator $xvfb 2>/dev/null || true

    local ms0 cycles0 paints0 steps0 merged0 ms1 cycles1 paints1 steps1 merged1
    read -r ms0 cycles0 paints0 steps0 merged0 <<<"$start_counts"
    read -r ms1 cycles1 paints1 steps1 merged1 <<<"$end_counts"
    awk -v p="$program" -v s="$scene" -v ms=$((ms1 - ms0)) -v c=$((cycles1 - cycles0)) \
        -v r=$((paints1 - paints0)) -v sim=$((end_sim - start_sim)) -v x=$((end_x - start_x)) \
        -v st0="${steps0:--1}" -v st1="${steps1:--1}" -v m0="${merged0:--1}" \
        -v m1="${merged1:--1}" -v hz="$ticks_per_second" 'BEGIN {
            secs = ms / 1000
            steps = st0 < 0 ? "-" : sprintf("%.0f", (st1 - st0) / secs)
            merged = m0 < 0 ? "-" : sprintf("%d", m1 - m0)
            printf "%-40s %-6s %6.1f s %10.0f %10.1f %8.0f %% %8.0f %% %8s %8s\n", p, s, secs,
                   c / secs, r / secs, 100 * sim / hz / secs, 100 * x / hz / secs, steps, merged
        }'
}

printf "%-40s %-6s %8s %10s %10s %10s %10s %8s %8s\n" program scene over cycles/s repaints/s \
    "CPU tq5" "CPU Xvfb" steps/s merged
for program in "$@"; do
    for scene in $scenes; do measure "$(realpath "$program")" "$scene"; done
done
