#!/usr/bin/env bash
# Whole-process start-up time and peak memory of qeva (up to the disclaimer's first paint)
# against a bare Qt window showing one label, both on the same virtual X screen.
#   tools/measure_startup.sh [BUILD-DIR]     (needs hyperfine and Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEVA_BUILD_TESTS=OFF \
    -DQEVA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target qeva_startup_probe qeva_bare_label >/dev/null
probe=$build/bin/qeva_startup_probe
bare=$build/bin/qeva_bare_label

runtime=$(mktemp -d)
# Xvfb picks a free display and writes its number to the file.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$runtime/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -s "$runtime/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$runtime/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime

hyperfine -N --warmup 10 --runs 100 "$probe" "$bare"
for program in "$probe" "$bare"; do
    peak=$(for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$program" 2>&1 >/dev/null | tail -n1; done |
        sort -n | sed -n 3p)
    echo "$(basename "$program"): peak resident memory ${peak} KiB (median of 5)"
done
