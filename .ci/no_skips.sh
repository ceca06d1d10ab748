#!/usr/bin/env bash
# CI runs where every tool is installed and as root, so a test that skips (a missing tool, a
# tmpfs that cannot be mounted, no /dev/shm or D-Bus) has found a fault of the machine or of
# the test, not a case to pass over in silence.
#   .ci/no_skips.sh OUTPUT-OF-DEV-TEST BUILD-DIR...
set -euo pipefail
output=$1
shift
skipped=$(grep -E '\*\*\*Skipped|Not Run' "$output" || true)
for build in "$@"; do
    # QtTest's QSKIP and the real-window runner's skip pass in ctest; their lines are in the log.
    skipped+=$'\n'$(grep -E '^SKIP   :|^skipped: ' "$build/Testing/Temporary/LastTest.log" || true)
done
if [ -n "${skipped//$'\n'/}" ]; then
    echo "Tests skipped where they must run:" >&2
    echo "$skipped" >&2
    exit 1
fi
