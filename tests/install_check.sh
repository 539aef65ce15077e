#!/bin/sh
# make install and make package: install into a temporary prefix and check what landed there, the
# desktop entry validated and the guide's links followed; then build the Debian package and check its name, files and needs.
# Usage: install_check.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "install_check: $*" >&2
    failed=1
}

# A PNG's width, height and colour type (6: with alpha), from its header.
png_header() {
    od -An -tu1 -j16 -N10 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8, $10 }'
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; fail "cmake --install failed"; exit 1; }

for program in tq5 tq5-script; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
done
out=$(printf 'on\nprint Power CurrentScreen\n' | "$prefix/bin/tq5-script" -)
[ "$out" = "$(printf 'Power=on\nCurrentScreen=ScreenMain')" ] || fail "installed tq5-script printed: $out"

desktop=$prefix/share/applications/tq5.desktop
if ! command -v desktop-file-validate >/dev/null; then
    fail "desktop-file-validate is missing (tools/deps.sh installs desktop-file-utils)"
elif ! desktop-file-validate "$desktop"; then
    fail "$desktop does not validate"
fi
grep -qx 'Exec=tq5' "$desktop" || fail "the desktop entry does not start tq5"
grep -qx 'Icon=tq5' "$desktop" || fail "the desktop entry does not name the icon tq5"

for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/tq5.png
    if [ ! -f "$icon" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    [ "$(png_header "$icon")" = "$size $size 6" ] ||
        fail "${size}x${size} icon is not a $size x $size PNG with alpha: $(png_header "$icon")"
done

# The bundled runs, where the window looks for them from bin/tq5.
runs=0
for run in "$source"/runs/*.csv; do
    runs=$((runs + 1))
    cmp -s "$run" "$prefix/share/tq5/runs/$(basename "$run")" ||
        fail "share/tq5/runs/$(basename "$run") is not the bundled run"
done

# The pilot's guide and every page and picture it leads to: each relative link of an installed
# page names an installed file.
docs=$prefix/share/doc/tq5
[ -f "$docs/docs/guide.md" ] || fail "the pilot's guide is not installed"
cmp -s "$source/docs/guide.md" "$docs/docs/guide.md" || fail "the installed guide is not docs/guide.md"
for page in $(cd "$docs" && find . -name '*.md'); do
    for link in $(grep -o '](\([^)#:]*\))' "$docs/$page" | sed 's/^](//; s/)$//'); do
        [ -f "$docs/$(dirname "$page")/$link" ] || fail "$page leads to $link, which is not installed"
    done
done
guide_files=$(cd "$docs" && find . -type f | wc -l)

expected=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$(echo "$expected" | wc -l)" -eq $((8 + runs + guide_files)) ] ||
    fail "unexpected files installed: $expected"

# The package: the same files under /usr, and the libraries it needs.
if ! (cd "$build" && cpack -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1); then
    cat "$tmp/cpack.log" >&2
    fail "cpack failed"
else
    deb=$(ls "$tmp"/package/tq5_*.deb 2>/dev/null | head -n 1)
    if [ -z "$deb" ]; then
        fail "no tq5_*.deb was made"
    else
        [ "$(dpkg-deb -f "$deb" Package)" = tq5 ] || fail "the package is not named tq5"
        dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 ||
            fail "the package does not depend on Qt's widgets: $(dpkg-deb -f "$deb" Depends)"
        packed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
        [ "$packed" = "$expected" ] || fail "the package holds $packed"
    fi
fi

[ $failed -eq 0 ] && echo "install_check: passed"
exit $failed
