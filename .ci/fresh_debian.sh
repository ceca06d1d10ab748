#!/usr/bin/env bash
# The README's two commands as a new user meets them: in a fresh Debian root of SUITE (debootstrap
# minbase, nothing else installed) made from this machine's own Debian mirror, as root, run
# `./dev run` (first without a display, then on an Xvfb screen of this machine as the desktop),
# `cmake --install` of what it built, and `./dev test`, and then follow the hint `./dev run` gives without a display. Needs root,
# debootstrap, git, and Xvfb, xdotool and python3 here.
#   .ci/fresh_debian.sh [--sanitize] [SUITE [EXCLUDE]]
# SUITE is bookworm (Debian 12, the default) or trixie (Debian 13). --sanitize runs
# `./dev test --sanitize` there, the suite under the sanitizers too. EXCLUDE, a ctest name
# pattern, leaves out that release's known faults from `./dev test` (`--exclude`), while their
# issue is open.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
test_options=()
builds=(build/test)
if [ "${1:-}" = --sanitize ]; then
    test_options+=(--sanitize)
    builds+=(build/sanitize)
    shift
fi
suite=${1:-bookworm}
exclude=${2:-}
[ -z "$exclude" ] || test_options+=(--exclude "$exclude")
cache=/var/cache/qeva-ci
bare=$cache/$suite-minbase.tar.gz
archives=$cache/archives-$suite

# The machine's Debian sources for its own release, its updates and its security fixes, made
# those of the suite (the same mirrors: bookworm-security's URI serves trixie-security too), one
# "URI SUITE" a line, in the order apt reads them: sources.list and sources.list.d, one-line and
# deb822.
debian_sources() {
    local files=()
    [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
    files+=(/etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        case "$f" in
        *.list)
            # deb [options] URI SUITE COMPONENT...
            sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" |
                awk '$1 == "deb" && NF >= 4 { print $2, $3 }'
            ;;
        *.sources)
            awk 'function flush() {
                     if (types ~ /(^| )deb( |$)/ && enabled != "no")
                         for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uri[u], st[s]
                     types = ""; enabled = ""; nu = 0; ns = 0
                 }
                 /^[ \t]*#/ { next }
                 /^[ \t]*$/ { flush(); next }
                 { field = tolower($1); sub(/:$/, "", field) }
                 field == "types" { types = substr($0, index($0, ":") + 1) }
                 field == "enabled" { enabled = tolower($2) }
                 field == "uris" { for (i = 2; i <= NF; i++) uri[++nu] = $i }
                 field == "suites" { for (i = 2; i <= NF; i++) st[++ns] = $i }
                 END { flush() }' "$f"
            ;;
        esac
    done | awk -v own="$(. /etc/os-release && echo "$VERSION_CODENAME")" -v s="$suite" '
        $2 == own || $2 == own "-updates" || $2 == own "-security" {
            print $1, s substr($2, length(own) + 1)
        }' | uniq
}

sources=$(debian_sources)
mirror=$(awk -v s="$suite" '$2 == s { print $1; exit }' <<<"$sources")
if [ -z "$mirror" ]; then
    echo "fresh_debian: this machine's apt sources name no Debian mirror of its release" >&2
    exit 1
fi

root=
staging=
log=$(mktemp /var/tmp/qeva-ci-test.XXXXXX)
# Unmounts all that is mounted under a folder, deepest first, and says whether nothing is left.
unmount_under() {
    local dir=$1 target
    for target in $(findmnt -rn -o TARGET | grep -E "^$dir(/|\$)" | sort -r); do
        umount "$target" 2>/dev/null || umount -l "$target"
    done
    ! findmnt -rn -o TARGET | grep -qE "^$dir(/|\$)"
}
cleanup() {
    local status=$? dir
    set +e
    for dir in $root $staging; do
        # Whatever still runs inside (a program left over from a failed step) holds the mounts:
        # end those processes, found by their root folder, first.
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$dir" ] && kill -KILL "${p#/proc/}" 2>/dev/null
        done
        sleep 0.5
        # Never delete through a mount that is still there (the bound /dev above all).
        if unmount_under "$dir"; then
            rm -rf --one-file-system "$dir"
        else
            echo "fresh_debian: mounts are left under $dir; it is not deleted" >&2
            [ $status -eq 0 ] && status=1
        fi
    done
    rm -f "$log" "$staging.log" "${packed:-}"
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$archives"
# The bare root is made once and kept; a month-old one is made again.
if [ -z "$(find "$bare" -mtime -30 2>/dev/null)" ]; then
    echo "fresh_debian: debootstrap --variant=minbase $suite from $mirror"
    staging=$(mktemp -d /var/tmp/qeva-ci-bootstrap.XXXXXX)
    chmod 755 "$staging"
    if ! debootstrap --variant=minbase "$suite" "$staging" "$mirror" >"$staging.log" 2>&1; then
        tail -n 30 "$staging.log" >&2
        exit 1
    fi
    packed=$(mktemp "$bare.XXXXXX")
    tar -C "$staging" --numeric-owner -czf "$packed" .
    chmod 644 "$packed"
    mv "$packed" "$bare"
    unmount_under "$staging" && rm -rf --one-file-system "$staging" "$staging.log"
    staging=
fi

root=$(mktemp -d /var/tmp/qeva-ci-root.XXXXXX)
tar -C "$root" --numeric-owner -xzf "$bare"
# Its / as any system's: open to every user (apt downloads as _apt).
chmod 755 "$root"
# The same mirrors as this machine's (never its other, non-Debian sources), read anew each run.
awk '{ print "deb", $1, $2, "main" }' <<<"$sources" >"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# As in any chroot: packages must not start their services here.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# Its / a mount point, as on any system: a program that sets up a mount namespace of its own
# (`unshare --mount-proc`, as the Orca session does) makes / private first, which fails on a
# folder that is no mount. Private, so that nothing mounted in it shows up outside as well.
mount --bind "$root" "$root"
mount --make-private "$root"
mount_in() { # mount_in TARGET MOUNT-ARGS...
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --rbind /dev
mount --make-rslave "$root/dev"
mount_in /dev/shm -t tmpfs -o mode=1777 tmpfs
mount_in /tmp -t tmpfs -o mode=1777 tmpfs
mount_in /run -t tmpfs -o mode=755 tmpfs
# Downloaded packages are kept between runs: the same root, fetched faster.
mount_in /var/cache/apt/archives --bind "$archives"

git clone -q "$checkout" "$root/src"

in_root() { # in_root COMMAND: a login as root would have this environment
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

release=$(. "$root/etc/os-release" && echo "$PRETTY_NAME")
echo "fresh_debian: ./dev run on a fresh $release"
python3 .ci/check_dev_run.py --root "$root" /src
echo "fresh_debian: the README's install, right after ./dev run's build"
in_root cmake --install /src/build/release --prefix /tmp/qeva-install >/dev/null
[ -s "$root/tmp/qeva-install/share/man/man1/qeva.1.gz" ] && [ -x "$root/tmp/qeva-install/bin/qeva" ]
echo "fresh_debian: ./dev test ${test_options[*]}"
[ -z "$exclude" ] || echo "fresh_debian: leaving out the known faults of $release: $exclude"
in_root /bin/bash -c 'cd /src && ./dev test "$@"' bash "${test_options[@]}" 2>&1 | tee "$log"
.ci/no_skips.sh "$log" "${builds[@]/#/$root/src/}"
echo "fresh_debian: following ./dev run's hint for a machine without a display"
in_root /bin/bash /src/.ci/follow_hint.sh
echo "fresh_debian: both commands passed on a fresh $release"
