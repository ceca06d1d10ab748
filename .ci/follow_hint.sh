#!/usr/bin/env bash
# Does what `./dev run` says to do when there is no display, as a person would: installs the
# packages its hint names and starts it the way the hint shows, under xvfb-run; the disclaimer
# must show. Run as root in the fresh root, once ./dev has built (xdotool is there by then).
set -euo pipefail
cd "$(dirname "$0")/.."
title="QEVA Calculator Disclaimer"

if hint=$(env -u DISPLAY -u WAYLAND_DISPLAY ./dev run 2>&1 >/dev/null); then
    echo "follow_hint: ./dev run without a display ended with 0" >&2
    exit 1
fi
hint=$(tail -n 1 <<<"$hint")
command=$(sed -n "s/.*'\(xvfb-run [^']*\)'.*/\1/p" <<<"$hint")
packages=$(sed -n 's/.*(packages\{0,1\} \([^)]*\)).*/\1/p' <<<"$hint" | sed 's/,/ /g; s/ and / /g')
if [ "$command" != "xvfb-run ./dev run" ] || [ -z "$packages" ]; then
    echo "follow_hint: the hint names no xvfb-run command and its packages: $hint" >&2
    exit 1
fi
echo "follow_hint: installing $packages, then $command"
# shellcheck disable=SC2086 # the names, one word each
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends $packages >/dev/null

# -a: other X servers of the machine may hold xvfb-run's usual display number.
export title
timeout 300 xvfb-run -a bash -c '
    ./dev run >/dev/null 2>&1 &
    program=$!
    for _ in $(seq 240); do
        if xdotool search --onlyvisible --pid "$program" --name "^$title\$" >/dev/null; then
            kill "$program"
            echo "follow_hint: under xvfb-run, ./dev run showed \"$title\""
            exit 0
        fi
        kill -0 "$program" 2>/dev/null || break
        sleep 0.25
    done
    kill "$program" 2>/dev/null
    echo "follow_hint: under xvfb-run, no \"$title\" showed" >&2
    exit 1'
