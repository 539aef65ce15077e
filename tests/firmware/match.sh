#!/bin/sh
# match on the firmware against tq5-script: pictures tq5-script shot, at every scale and in other
# panel colours, matched equal; a difference named in the same line with status 1, where only
# tq5-script writes the difference picture; and every picture match refuses, refused on the host
# in tq5-script's words. Each compared byte for byte on both streams and in the exit status.
#   match.sh TQ5_SCRIPT TQ5_FIRMWARE_RUN LCDPICTURES
set -u
. "$(dirname "$0")/cases.sh"
reference=$(absolute "$1") firmware=$(absolute "$2")
pictures=$(absolute "$3")
work_in_fresh_folder
shoot() {  # SCRIPT-TEXT: tq5-script takes the pictures the runs below match
  printf '%s\n' "$1" | "$reference" >/dev/null || { echo "cannot shoot: $1"; exit 1; }
}

# DISP SETUP; then, one turn of the knob later, the same screen in other colours.
setup='on
key f2
cycle 2'
shots=$setup
matches=$setup
for scale in $(seq 16); do
  shots="$shots
shot s$scale.png $scale"
  matches="$matches
match s$scale.png"
done
shoot "$shots
key cw
cycle 2
shot colours.png 3"
shoot 'shot off.png'
shoot "$(printf 'on\ncycle\nshot "main display\302\240.png" 3')"

run "every scale"            "$matches
print CurrentScreen Contrast"
run "other panel colours"    "$setup
key cw
cycle 2
match colours.png
lcd"
run "off, a blank LCD"       'match off.png
print Power'
run "differs in colours too" "$setup
match colours.png
print Rpm"
run "differs"                "$(printf 'on\ncycle\nprint Power\nkey push\ncycle 2
match "main display\302\240.png"\nprint Rpm')"
run "differs, every pixel"   'on
cycle
match off.png'

# The difference picture is tq5-script's alone.
rm -f ./*-diff.png
printf 'on\nmatch off.png\n' | "$firmware" >/dev/null 2>&1
if ls ./*-diff.png >/dev/null 2>&1; then
  echo "the firmware's runner wrote a difference picture"
  failed=1
fi

"$pictures" "$work" || exit 1
run "differs in one pixel"   'match corner.png'
mkdir folder.png
mkfifo fifo.png
for picture in missing.png text.png size.png three.png pair.png one.png block.png folder.png \
               fifo.png; do
  run "refused: $picture"    "on
print Power
match $picture
print Rpm"
done
run "missing argument"       'match'
run "extra argument"         'match a.png b.png'
exit $failed
