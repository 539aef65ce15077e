#!/bin/sh
# A sample of random use played by tq5-script and by the firmware in QEMU: the events of one seeded
# run of tq5-randomuse, with the LCD and a set of names printed every 100 events and at the end,
# compared byte for byte (compare.sh).
#   randomsample.sh TQ5_RANDOMUSE TQ5_SCRIPT TQ5_FIRMWARE_RUN SEED EVENTS
set -u
randomuse=$1 reference=$2 firmware=$3 seed=$4 events=$5
names="Rpm MaxRpm CurrentScreen ReturnScreen Cursor Editing EditDigits PendingKey IdleSeconds
       KeyStep HobbsHours HobbsMinutes MaintHours FlightHours FlightMinutes InFlight FlightLogHours
       AlarmActive BlinkPhase Backlight Contrast DisplayPercent Lamp Label13 Power StoreSettings
       StoreHobbs StoreFlightRecord StoreMaxRpm AlarmOutputOn BacklightOff"
names=$(echo $names)
"$randomuse" --script --seed "$seed" --events "$events" |
  awk -v names="$names" '{ print } NR % 100 == 0 { print "lcd"; print "print " names }
                         END { print "lcd"; print "print " names }' |
  "$(dirname "$0")/compare.sh" "$reference" "$firmware" -
