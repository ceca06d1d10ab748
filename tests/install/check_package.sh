#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree the two ways a user gets qeva, `cmake --install` and the .deb that
# cpack makes, and checks that each puts exactly the program's files in their standard places,
# that the desktop maps *.qev files to the answer-file type and opens them with qeva, that the
# package passes lintian without an error or a warning, installs and removes cleanly with dpkg
# in a staging root, and that its Depends cover every library the program and its modules are
# linked against.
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
    usr/lib/qeva/modules/libqeva_print.so \
    usr/lib/qeva/modules/libqeva_program.so \
    usr/share/applications/$id.desktop \
    usr/share/doc/qeva/changelog.gz \
    usr/share/doc/qeva/copyright \
    usr/share/icons/hicolor/256x256/apps/$id.png \
    usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/64x64/apps/$id.png \
    usr/share/icons/hicolor/scalable/mimetypes/application-x-qeva-answers.svg \
    usr/share/man/de/man1/qeva.1.gz \
    usr/share/man/es/man1/qeva.1.gz \
    usr/share/man/man1/qeva.1.gz \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/$id.xml | sort)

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
    grep -qx 'Exec=qeva %f' "$root/usr/share/applications/$id.desktop" ||
        fail "$what: Exec is not the installed qeva taking a file"
    grep -qx 'MimeType=application/x-qeva-answers;' "$root/usr/share/applications/$id.desktop" ||
        fail "$what: the desktop entry does not open answer files"
    grep -q '<mediatype>application/x-qeva-answers</mediatype>' "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "$what: the metainfo does not list the answer-file type"
    check_file_type "$root" "$what"
    check_languages "$root" "$what"
    gzip -t "$root/usr/share/man/man1/qeva.1.gz" "$root/usr/share/man/de/man1/qeva.1.gz" \
        "$root/usr/share/man/es/man1/qeva.1.gz" "$root/usr/share/doc/qeva/changelog.gz" ||
        fail "$what: a manual page or the changelog is not gzip"
    grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "$what: Icon is not the installed icon"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "$what: the metainfo does not launch the installed desktop entry"
}

# A .qev file, looked up through the staged shared-mime-info database alone, is an answer
# file with the answer file's icon.
check_file_type() { # check_file_type ROOT WHAT
    local root=$1 what=$2
    local mime="$work/mime-${what//[^a-z]/}"
    rm -rf "$mime"
    mkdir -p "$mime"
    cp -r "$root/usr/share/mime" "$mime/"
    XDG_DATA_HOME="$mime/none" XDG_DATA_DIRS="$mime" update-mime-database "$mime/mime" 2>"$work/mime.log" || fail "$what: update-mime-database failed: $(cat "$work/mime.log")"
    [ ! -s "$work/mime.log" ] || fail "$what: update-mime-database warns: $(cat "$work/mime.log")"
    grep -qx '[0-9]*:application/x-qeva-answers:\*\.qev' "$mime/mime/globs2" ||
        fail "$what: *.qev is not in the media type database"
    printf '1\r\n' >"$mime/sheet.qev"
    local info
    info=$(XDG_DATA_HOME="$mime/none" XDG_DATA_DIRS="$mime" gio info -a standard::content-type,standard::icon "$mime/sheet.qev")
    grep -q 'standard::content-type: application/x-qeva-answers$' <<<"$info" ||
        fail "$what: a .qev file is not an answer file to the desktop: $info"
    grep -q 'standard::icon: application-x-qeva-answers,' <<<"$info" ||
        fail "$what: an answer file does not show the answer file's icon: $info"
    grep -q '<comment>QEVA answer file</comment>' "$mime/mime/application/x-qeva-answers.xml" ||
        fail "$what: the answer-file type is not called \"QEVA answer file\""
    local language
    for language in de es; do
        grep -q "<comment xml:lang=\"$language\">" "$mime/mime/application/x-qeva-answers.xml" ||
            fail "$what: the answer-file type has no name in $language"
    done
}

# In German and Spanish the desktop lists QEVA, and man shows its page, in that language;
# under C both are English.
check_languages() { # check_languages ROOT WHAT
    local root=$1 what=$2
    local entry="$root/usr/share/applications/$id.desktop" metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    local language key page
    for language in de es; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$entry" || fail "$what: the desktop entry has no $key[$language]"
        done
        for key in summary p caption; do
            grep -q "<$key xml:lang=\"$language\">" "$metainfo" || fail "$what: the metainfo has no $key in $language"
        done
        # Every paragraph, the release notes' too, in each language.
        [ "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" = "$(grep -c "<p>" "$metainfo")" ] ||
            fail "$what: the metainfo has paragraphs without their $language"
    done
    for language in de es C; do
        page=$root/usr/share/man/$([ $language = C ] || echo $language/)man1/qeva.1.gz
        [ "$(MANPATH="$root/usr/share/man" man -L $language -w qeva 2>/dev/null)" = "$page" ] ||
            fail "$what: man -L $language does not find $page"
        # The whatis line, as mandb and lintian read it from the page's name section.
        lexgrog "$page" >/dev/null || fail "$what: no whatis line in $page: $(lexgrog "$page" 2>&1)"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man.log" >/dev/null ||
            fail "$what: man cannot show $page"
        [ ! -s "$work/man.log" ] || fail "$what: $page has faults: $(cat "$work/man.log")"
    done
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
# Debian's own checker finds nothing to warn about, let alone an error. It exits with 1 for
# errors it found and above that when it could not check at all.
lintian_status=0
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
[ "$lintian_status" -le 1 ] || fail "lintian could not check the package: $(cat "$work/lintian.log")"
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then
    fail "lintian reports errors or warnings (above)"
fi
# The changelog speaks of the version that is packed.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$work/cmake-install/usr/share/doc/qeva/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog is of $changelog_version, the package of $version"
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

# Each library that qeva and its modules are linked against comes from a package that the .deb
# depends on: the program itself links none of Qt, its module does.
for elf in "$root/usr/bin/qeva" "$root"/usr/lib/qeva/modules/*.so; do
    for lib in $(readelf -d "$elf" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
        path=$(ldd "$elf" | awk -v lib="$lib" '$1 == lib { print $3 }')
        [ -n "$path" ] || fail "$lib is not found"
        # With /usr merged, dpkg knows a library by one of its two names.
        alt=${path#/usr}
        [ "$alt" != "$path" ] || alt=/usr$path
        owner=$( (dpkg -S "$path" || dpkg -S "$alt") 2>/dev/null | head -n1 | cut -d: -f1) || true
        [ -n "$owner" ] || fail "no installed package provides $lib"
        names "$owner" || fail "$lib comes from $owner, which Depends does not name"
    done
    if ldd "$elf" | grep -q 'not found'; then
        fail "the installed ${elf#$root/} misses libraries: $(ldd "$elf" | grep 'not found')"
    fi
done
names fonts-liberation || fail "Depends lacks the fonts that the texts were fitted to"

dpkg_root -r qeva >>"$work/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$work/dpkg.log")"
left=$(cd "$root" && find usr -type f 2>/dev/null || true)
[ -z "$left" ] || fail "removing the package leaves files behind: $left"
echo "package: passed ($(basename "$deb"))"
