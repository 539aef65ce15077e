#!/bin/sh
# Runs a script through tq5-script and through the firmware in QEMU (tq5-firmware-run), and fails
# unless both write the same bytes to standard output and to standard error and exit alike.
#   compare.sh TQ5_SCRIPT TQ5_FIRMWARE_RUN SCRIPT     (SCRIPT - : standard input, read once)
set -u
reference=$1 firmware=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$script" = - ]; then
  cat >"$work/script"
  "$reference" <"$work/script" >"$work/reference.out" 2>"$work/reference.err"; expected=$?
  "$firmware" <"$work/script" >"$work/firmware.out" 2>"$work/firmware.err"; status=$?
else
  "$reference" "$script" >"$work/reference.out" 2>"$work/reference.err"; expected=$?
  "$firmware" "$script" >"$work/firmware.out" 2>"$work/firmware.err"; status=$?
fi
same=yes
if ! cmp -s "$work/reference.out" "$work/firmware.out"; then
  echo "standard output differs (tq5-script < > firmware):"
  diff "$work/reference.out" "$work/firmware.out" | head -20
  same=no
fi
if ! cmp -s "$work/reference.err" "$work/firmware.err"; then
  echo "standard error differs (tq5-script < > firmware):"
  diff "$work/reference.err" "$work/firmware.err" | head -20
  same=no
fi
if [ "$expected" -ne "$status" ]; then
  echo "exit status differs: tq5-script $expected, firmware $status"
  same=no
fi
echo "$(wc -c <"$work/reference.out") bytes out, $(wc -c <"$work/reference.err") bytes on" \
     "standard error, status $expected: $( [ $same = yes ] && echo the same || echo NOT the same)"
[ $same = yes ]
