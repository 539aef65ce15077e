#!/bin/sh
# Recorded runs on the firmware against tq5-script: every bundled run played to its end with the
# read-out and the LCD printed on the way and after it; a run stopped, taken over by the slider,
# played again, played while off; and every way `play` refuses a file or warns about one, each
# compared byte for byte on both streams and in the exit status (compare.sh).
#   runs.sh TQ5_SCRIPT TQ5_FIRMWARE_RUN RUNS_DIR
set -u
. "$(dirname "$0")/cases.sh"
reference=$(absolute "$1") firmware=$(absolute "$2")
runs=$(cd "$3" && pwd)
work_in_fresh_folder
names="print Rpm MaxRpm Label13 AlarmActive Lamp InFlight LandingCountdown HobbsHours
       HobbsMinutes HobbsSeconds FlightHours FlightMinutes FlightLogHours FlightLogMinutes
       StoreHobbs StoreFlightRecord StoreMaxRpm"
names=$(echo $names)

for csv in "$runs"/*.csv; do
  run "$(basename "$csv")" "on
play \"$csv\"
print Label13
wait 1m
$names
lcd
wait 5m
$names
lcd
wait run
$names
lcd
wait 1m
$names
lcd
wait run"
done

# A short run of pulses, quoted and with spaces in its name, to play in many ways.
printf 'time,pulses\n0,100\n1.5,2250\n2,2250\n3.05,10\n' >"short run.csv"
run "stopped midway"         'on
play "short run.csv"
wait 1s
stop
print Label13
wait 3s
print Label13
wait run
print Label13'
run "the slider takes over"  'on
play "short run.csv"
wait 500ms
slider 7
wait 3s
print Label13 Rpm'
run "played again, twice"    'on
play "short run.csv"
wait 1200ms
play "short run.csv"
wait 100ms
print Label13
wait run
print Label13
play "short run.csv"
print Label13
wait run
print Label13'
run "played while off"       'play "short run.csv"
wait 2s
print Label13 Power
on
print Label13
wait run
print Label13 Rpm'
run "two runs, one after the other" "on
play \"short run.csv\"
wait run
play \"$runs/ground-run.csv\"
wait 2m
print Label13 Rpm
stop
wait run
print Label13"
run "wait run with no run"   'on
wait run
print Label13
slider 300
wait run
print Label13'

# The refusals and the warning, after earlier output, with the same words and status.
printf 'time,rpm\n0,100\n1,1x2\n' >bad.csv
printf 'time,rpm\n0,100\n1,120000\n2,130000\n' >high.csv
printf 'time,pulses\n0,25000\n' >"$(printf 'odd\302\240name.csv')"
: >empty.csv
mkdir folder.csv
run "missing file"           'on
print Label13
play missing.csv
print Label13'
run "bad line"               'on
lcd
play bad.csv'
run "clamped values"         'on
play high.csv
wait 1s
print Label13 Rpm
wait run
print Label13'
run "clamped, odd name"      "$(printf 'on\nplay "odd\302\240name.csv"\nwait run\nprint Label13')"
run "empty file"             'play empty.csv'
run "a folder"               'play folder.csv'
run "missing argument"       'on
play'
run "extra argument"         'play bad.csv high.csv 1s'
run "refused after a warning" 'play high.csv
play bad.csv'

# A recorded session's own lines: clicks between the splash's frames, a run from its middle,
# paused and resumed, and what the splash refuses.
run "clicks during the splash" "on 10
key f2
slider 2250
frames 30
print Label13 Rpm PendingKey
frames 41
print CurrentScreen
cycle 2
lcd
on 80
frames 1
cycle
print CurrentScreen Rpm MaxRpm"
run "a run from its middle"  "on
play \"$runs/circuit.csv\" 3.5m
wait 1.5s
print Label13 Rpm
pause
wait 10s
print Label13
resume
wait 2m
$names"
run "cycle in the splash"    'on 5
cycle'
run "frames with no splash"  'on
frames 2'
run "frames past the end"    'on 79
frames 3
print CurrentScreen'
exit $failed
