#!/bin/sh
# private_folders.sh COMMAND [ARG...]
# Runs a test with a home and XDG folders of its own, made afresh and removed afterwards, so
# that whatever the environment says, the test neither reads nor changes a person's own files,
# and reaches no printer.
set -eu
root=$(mktemp -d "${TMPDIR:-/tmp}/qeva-test-XXXXXX")
trap 'rm -rf "$root"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -p "$root/.local/share" "$root/.local/state" "$root/.config" "$root/.cache"
mkdir -m 700 "$root/runtime"
export HOME="$root" XDG_DATA_HOME="$root/.local/share" XDG_STATE_HOME="$root/.local/state" \
    XDG_CONFIG_HOME="$root/.config" XDG_CACHE_HOME="$root/.cache" XDG_RUNTIME_DIR="$root/runtime"
# Nor its printers: CUPS (and Qt's printing through it) asks the scheduler CUPS_SERVER names,
# here a socket nothing listens on, and reads client.conf and lpoptions from CUPS_SERVERROOT,
# here an empty folder, and from ~/.cups, within the home above; PRINTER and LPDEST would name
# a default queue.
mkdir "$root/cups"
export CUPS_SERVER="$root/cups/no-scheduler" CUPS_SERVERROOT="$root/cups"
unset PRINTER LPDEST
"$@"
