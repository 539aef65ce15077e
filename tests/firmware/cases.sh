# The firmware tests' shared part, sourced by each: a case run on tq5-script ($reference) and on the
# firmware ($firmware) and compared on both streams and the exit status (compare.sh), paths made
# absolute, and a fresh working folder removed at the end.
# shellcheck shell=sh disable=SC2154,SC2034  # reference and firmware are the caller's; failed is read by it
compare=$(cd "$(dirname "$0")" && pwd)/compare.sh
failed=0
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
run() {  # NAME SCRIPT-TEXT
  printf '%-32s ' "$1"
  if printf '%s\n' "$2" | "$compare" "$reference" "$firmware" -; then :; else failed=1; fi
}
work_in_fresh_folder() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}
