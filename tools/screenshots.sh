#!/usr/bin/env bash
# Remakes the README's screenshots (docs/*.png) from the real windows: builds qeva, then runs
# the real-window session on a virtual X screen with openbox, which saves each window framed.
#   tools/screenshots.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/screenshots}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEVA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target qeva
python3 tests/e2e/session.py "$build/bin/qeva" "$build/session" --docs docs
ls -l docs/*.png
