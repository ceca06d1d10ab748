#!/usr/bin/env bash
# Installs a built tree the two ways a user gets qeva, `cmake --install` and the .deb that
# cpack makes, and checks that each puts exactly the program's files in their standard places,
# that the package installs and removes cleanly with dpkg in a staging root, and that its
# Depends cover every library the program is linked against.
#   check_package.sh BUILD-DIR WORK-DIR
set -euo pipefail
build=$1
work=$2
id=org.example.qeva

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

expected=$(printf '%s\n' \
    usr/bin/qeva \
    usr/share/applications/$id.desktop \
    usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/64x64/apps/$id.png \
    usr/share/metainfo/$id.metainfo.xml | sort)

# Every file under ROOT, and nothing but the expected ones; the desktop files validate.
check_tree() { # check_tree ROOT WHAT
    local root=$1 what=$2
    local got
    got=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
    [ "$got" = "$expected" ] ||
        fail "$what installs a different set of files:$(diff <(echo "$expected") <(echo "$got") | sed 's/^/\n  /')"
    file -b "$root/usr/bin/qeva" | grep -q '^ELF 64-bit LSB pie executable' ||
        fail "$what: usr/bin/qeva is no executable: $(file -b "$root/usr/bin/qeva")"
    [ -x "$root/usr/bin/qeva" ] || fail "$what: usr/bin/qeva may not be run"
    for size in 32 64 256; do
        file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" |
            grep -q "^PNG image data, $size x $size," || fail "$what: the ${size}x$size icon is not a PNG of that size"
    done
    desktop-file-validate "$root/usr/share/applications/$id.desktop" ||
        fail "$what: the desktop entry does not validate"
    appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
        fail "$what: the metainfo does not validate: $(appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml")"
    grep -qx 'Exec=qeva' "$root/usr/share/applications/$id.desktop" || fail "$what: Exec is not the installed qeva"
    grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "$what: Icon is not the installed icon"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "$what: the metainfo does not launch the installed desktop entry"
}

rm -rf "$work"
mkdir -p "$work"

# cmake --install into a staging prefix.
DESTDIR="$work/cmake-install" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/cmake-install" "cmake --install"

# The .deb.
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = qeva ] || fail "the package is not called qeva"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sed '/^$/d')
names() { grep -Fxq "$1" <<<"$depends_names"; }

# Installed with dpkg into a root of its own, then removed again.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --force-script-chrootless "$@"; }
dpkg_root -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$work/dpkg.log")"
dpkg_root -s qeva | grep -qx 'Status: install ok installed' || fail "dpkg does not list qeva as installed"
mkdir -p "$work/files"
(cd "$root" && tar -cf - usr) | tar -xf - -C "$work/files"
check_tree "$work/files" "the .deb"

# Each library that qeva is linked against comes from a package that the .deb depends on.
for lib in $(readelf -d "$root/usr/bin/qeva" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    path=$(ldd "$root/usr/bin/qeva" | awk -v lib="$lib" '$1 == lib { print $3 }')
    [ -n "$path" ] || fail "$lib is not found"
    # With /usr merged, dpkg knows a library by one of its two names.
    alt=${path#/usr}
    [ "$alt" != "$path" ] || alt=/usr$path
    owner=$( (dpkg -S "$path" || dpkg -S "$alt") 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || fail "no installed package provides $lib"
    names "$owner" || fail "$lib comes from $owner, which Depends does not name"
done
names fonts-liberation || fail "Depends lacks the fonts that the texts were fitted to"
if ldd "$root/usr/bin/qeva" | grep -q 'not found'; then
    fail "the installed qeva misses libraries: $(ldd "$root/usr/bin/qeva" | grep 'not found')"
fi

dpkg_root -r qeva >>"$work/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$work/dpkg.log")"
left=$(cd "$root" && find usr -type f 2>/dev/null || true)
[ -z "$left" ] || fail "removing the package leaves files behind: $left"
echo "package: passed ($(basename "$deb"))"
