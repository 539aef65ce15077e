#!/bin/sh
# Every screen on the firmware: each gallery script (docs/gallery/NAME.tq5) as the gallery runs it,
# ending on one more cycle, the check of its screen and the LCD printed, compared byte for byte
# with tq5-script (compare.sh).
#   gallery.sh TQ5_SCRIPT TQ5_FIRMWARE_RUN GALLERY_DIR
set -u
reference=$1 firmware=$2 gallery=$3
failed=0
for script in "$gallery"/*.tq5; do
  name=$(basename "$script" .tq5)
  printf '%-28s ' "$name"
  { cat "$script"; printf 'cycle\nexpect CurrentScreen %s\nlcd\n' "${name%%-*}"; } |
    "$(dirname "$0")/compare.sh" "$reference" "$firmware" - || failed=1
done
exit $failed
