#!/bin/sh
# The memory on the firmware against tq5-script: two days of the same instrument, the first
# flying a run and changing settings and the code, the second finding them again; the file each
# program leaves read by the other; and a damaged, locked or unwritable memory handled by both
# alike. Each day runs on both programs, each with its own copy of the memory, and they must print
# the same bytes (messages naming their own program), exit alike and leave the same files.
#   memory.sh TQ5_SCRIPT TQ5_FIRMWARE_RUN RUNS_DIR
set -u
. "$(dirname "$0")/cases.sh"
reference=$(absolute "$1") firmware=$(absolute "$2") runs=$(cd "$3" && pwd)
work_in_fresh_folder

keys() { for key in "$@"; do printf 'key %s\ncycle\n' "$key"; done; }
# A four-digit code, each digit raised from 0 with f1 and taken with push.
code() {
  for digit in "$@"; do
    for _ in $(seq "$digit"); do printf 'key f1\ncycle\n'; done
    printf 'key push\ncycle\n'
  done
}
kept="print HobbsHours HobbsMinutes HobbsSeconds MaintHours MaintMinutes HobbsCode FlightLogHours
      FlightLogMinutes"
settings="print AlarmRpm PulsesPerRev100 Contrast PeriodConstant"
kept=$(echo $kept)

# The first day: a training flight, then the alarm down to 40000 RPM and the sensor up to 7.00
# on RPM SETUP, the contrast up to 42, the code set to 2468, and the idle return, which stores the
# settings with the code.
{
  printf 'on\nplay "%s/training-flight.csv"\nwait run\n' "$runs"
  keys push cw cw cw cw push cw cw cw cw push f2 f2 f2 f2 f2 f2 f2 f2 f2 f2 push cw
  echo 'keyfast on'
  keys push f1 f1 f1 f1 f1 f1 f1 f1 f1 f1 push
  echo 'keyfast off'
  keys ccw ccw ccw ccw ccw push f1 f1 f1 f1 push
  keys f2 cw cw cw cw cw push
  keys push cw cw cw push cw cw cw cw cw push push push push push
  code 2 4 6 8
  code 2 4 6 8
  echo 'wait 1m'
  echo "$kept"
  echo "$settings"
} >day1.tq5
# The next day: the counters, code and log are back at program start, the settings with "ON".
printf '%s\non\n%s\n' "$kept" "$settings" >day2.tq5
# Another day on a memory: a circuit flown, stored as its flight ends.
printf '%s\non\nplay "%s/circuit.csv"\nwait run\nwait 1m\n%s\n' "$kept" "$runs" "$kept" >circuit.tq5

# NAME SCRIPT MEMORY: runs SCRIPT on both programs with --memory, each on its own copy of the
# folder's state (MEMORY and the files beside it), and compares what they print and leave.
both() {
  printf '%-36s ' "$1"
  for side in reference firmware; do
    rm -rf "$side" && mkdir "$side" && cp -R state/. "$side/" 2>/dev/null
  done
  (cd reference && "$reference" --memory "$3" "../$2" >../reference.out 2>../reference.err)
  expected=$?
  (cd firmware && "$firmware" --memory "$3" "../$2" >../firmware.out 2>../firmware.err)
  status=$?
  sed 's/^tq5-firmware-run: /tq5-script: /' firmware.err >firmware.said
  same=yes
  if ! cmp -s reference.out firmware.out; then
    echo "standard output differs:"; diff reference.out firmware.out | head -20; same=no
  fi
  if ! cmp -s reference.err firmware.said; then
    echo "standard error differs:"; diff reference.err firmware.said | head -20; same=no
  fi
  if [ "$expected" -ne "$status" ]; then
    echo "exit status differs: tq5-script $expected, firmware $status"; same=no
  fi
  if ! diff -r reference firmware >/dev/null; then
    echo "the files left differ:"; diff -r reference firmware | head -5; same=no
  fi
  echo "$(wc -c <reference.out) bytes out, $(wc -l <reference.err) lines on standard error," \
       "status $expected: $( [ $same = yes ] && echo the same || echo NOT the same)"
  [ $same = yes ] || failed=1
}
# CONDITION WHAT: fails the test unless the shell condition holds.
check() {
  printf '%-36s ' "$2"
  if eval "$1"; then echo ok; else echo "NOT so"; failed=1; fi
}

# Each program reads the file the other left: the first day's from the firmware, then the
# circuit's from tq5-script, and the circuit's again from the firmware.
mkdir state
both "the first day"                   day1.tq5 tq5.mem
check '[ -s firmware/tq5.mem ] && cmp -s reference/tq5.mem firmware/tq5.mem' \
      "the same memory left"
cp reference.out day1.out
cp firmware/tq5.mem state/
both "the next day, on the firmware's"  day2.tq5 tq5.mem
check 'cmp -s day1.out reference.out' "the next day finds the first again"
cp reference/tq5.mem state/
both "a circuit, on tq5-script's"      circuit.tq5 tq5.mem
cp firmware/tq5.mem state/
both "the day after, on the firmware's" day2.tq5 tq5.mem
check 'grep -q "^FlightLogMinutes=9,13,0," reference.out &&
       grep -q "^AlarmRpm=40000$" reference.out' \
      "both flights and the settings kept"
# A script that stops at a bad line keeps what was stored before it, on both.
rm -rf state && mkdir state
{ head -n 60 day1.tq5; echo 'key enter'; cat day1.tq5; } >stops.tq5
both "a script that stops midway"      stops.tq5 tq5.mem
check '[ -s firmware/tq5.mem ]' "what was stored before it kept"

# What goes wrong with a memory goes wrong alike.
rm -rf state && mkdir state
printf 'TQ5M and then nonsense' >state/tq5.mem
both "a damaged memory"                day1.tq5 tq5.mem
check '[ -f firmware/tq5.mem.damaged ]' "the damaged memory kept aside"
rm -rf state && mkdir state
both "a folder that is not there"      day1.tq5 no/such/folder/tq5.mem
printf 'a memory' >state/tq5.mem
both "no memory in a file's place"     day2.tq5 tq5.mem/x
# The temporary file cannot be made: tq5-script says so at its first store, the firmware's
# runner at the end, in the same words, and neither leaves a memory.
rm -rf state && mkdir -p state/tq5.mem.tmp
both "a memory that cannot be written" day1.tq5 tq5.mem
check '[ ! -e firmware/tq5.mem ] && grep -q "cannot be written" firmware.err' \
      "said once, and nothing left"
rm -rf state && mkdir state
for side in reference firmware; do
  printf '%-36s ' "a memory in use ($side)"
  rm -f held.mem held.mem.lock
  program=$reference
  [ $side = firmware ] && program=$firmware
  flock -n held.mem.lock "$program" --memory held.mem day1.tq5 >/dev/null 2>$side.err
  sed -i 's/^tq5-firmware-run: /tq5-script: /' $side.err
  if grep -q "in use by another instrument" $side.err && [ ! -e held.mem ]; then echo ok
  else echo "NOT so"; cat $side.err; failed=1; fi
done
check 'cmp -s reference.err firmware.err' "a memory in use said alike"
# A script the firmware refuses runs nothing, so its memory is not even opened: a damaged one
# stays where it is.
printf 'TQ5M and then nonsense' >held.mem
printf 'on\nshot x.png\n' | "$firmware" --memory held.mem >/dev/null 2>&1
refused=$?
check '[ $refused -eq 2 ] && [ -f held.mem ] && [ ! -e held.mem.damaged ]' \
      "a refused script leaves the memory"
exit $failed
