#!/bin/sh
# The firmware's runner against tq5-script on every kind of line tq5-script stops at: the same
# text on the same stream, after the same earlier output, with the same status.
#   errors.sh TQ5_SCRIPT TQ5_FIRMWARE_RUN
set -u
reference=$1 firmware=$2
. "$(dirname "$0")/cases.sh"
run "unknown key"          'on
print Power
key enter'
run "slider out of range"  'slider 20001'
run "slider not a number"  'print Label13
slider 12x'
run "slider negative"      'slider -1'
run "bad duration"         'wait 150ms'
run "duration too long"    'wait 1001h'
run "duration no unit"     'on
wait 10'
run "unknown name"         'print Rpm rpm'
run "unknown expect name"  'expect NoSuch 1'
run "wrong word count"     'on
lcd now'
run "missing argument"     'key'
run "expect missing value" 'expect Rpm'
run "keyfast word"         'keyfast yes'
run "cycle count"          'on
cycle 10000001'
run "cycle while off"      'on
off
cycle'
run "cycle while never on" 'cycle 3'
run "failed expect"        'on
slider 2250
wait 1s
lcd
expect Rpm 45001'
run "failed expect, long"  "expect Label13 $(printf '%0300d' 0)"
run "expect, 127 characters" "expect Label13 $(printf '%0127d' 0)"
run "expect, 128 characters" "expect Label13 $(printf '%0128d' 0)"
run "expect, 254 characters" "expect Label13 $(printf '%0254d' 0)"
run "expect, 255 characters" "expect Label13 $(printf '%0255d' 0)"
run "print 300 names"        "on
print$(printf ' Rpm%.0s' $(seq 300))
expect Power off"
run "failed expect, bytes" "$(printf 'on\nexpect Power "o\302\240n"')"
run "control character"    "$(printf 'print Rpm\001')"
run "unknown command"      'on
Lcd'
run "unclosed quote"       'print "Rpm'
run "line too long"        "print Rpm
$(printf 'lcd %04200d' 0)"
run "the end"              'on
wait 3s
key push
cycle 2
print CurrentScreen Cursor StoreSettings
off
wait 1s
print Power Lamp'
exit $failed
