#!/bin/sh
# guidegen on the real guide and on the ways it fails: usage: guidegen_check.sh GUIDEGEN GUIDE.md
set -u
guidegen=$1
guide=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The guide: the page, and every picture it names copied beside it.
mkdir "$work/site"
"$guidegen" "$guide" "$work/site/guide.html" guide 2>"$work/err" || fail "the guide: exit $?"
grep -q '<h1 id="a-pilots-guide-to-the-tq-5-simulator">' "$work/site/guide.html" ||
  fail "the guide: no title heading"
for picture in $(grep -o 'src="guide/[^"]*"' "$work/site/guide.html" | sed 's/src="//; s/"$//'); do
  [ -f "$work/site/$picture" ] || fail "the guide: $picture not copied"
done
[ -f "$work/site/guide/gallery/ScreenMain.png" ] || fail "the guide: the gallery's pictures"

# Each failure: the exit status and the line it says.
expect() {  # STATUS PATTERN COMMAND...
  status=$1 pattern=$2
  shift 2
  "$@" >"$work/out" 2>&1
  got=$?
  [ "$got" -eq "$status" ] || fail "$*: exit $got, not $status"
  grep -q "$pattern" "$work/out" || fail "$*: said $(cat "$work/out"), not $pattern"
}
expect 2 'usage: guidegen GUIDE.md OUT.html PICTURES' "$guidegen"
expect 1 'cannot read' "$guidegen" "$work/none.md" "$work/site/x.html" guide
printf '# T\n\n![gone](gone.png)\n' >"$work/missing.md"
expect 1 'cannot copy the picture gone.png' "$guidegen" "$work/missing.md" "$work/site/m.html" guide
printf '# T\n\n![up](../up.png)\n' >"$work/outside.md"
expect 0 "the picture ../up.png lies outside the guide's folder" \
  "$guidegen" "$work/outside.md" "$work/site/o.html" guide
[ ! -e "$work/up.png" ] && [ ! -e "$work/site/up.png" ] || fail "a picture copied from outside"
touch "$work/file"
printf '# T\n\ntext\n' >"$work/plain.md"
expect 1 'cannot write' "$guidegen" "$work/plain.md" "$work/file/x.html" pics
[ "$failures" -eq 0 ]
