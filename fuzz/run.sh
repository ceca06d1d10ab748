#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a while.
#   fuzz/run.sh [BUILD-DIR] [SECONDS]     (defaults: build/fuzz, 5)
# Exits non-zero when a target finds a crash; the input that caused it is left in BUILD-DIR.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(mkdir -p "${1:-$source_dir/build/fuzz}" && cd "${1:-$source_dir/build/fuzz}" && pwd)
seconds=${2:-5}

if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed; './dev test' installs it" >&2
    exit 77
fi

# The fuzz preset (CMakePresets.json), in the folder asked for.
(cd "$source_dir" && cmake --preset fuzz -B "$build_dir" >/dev/null)
cmake --build "$build_dir"

for target in answer_file jump_entry; do
    # Findings go to a working corpus in the build folder; the seeds stay as they are.
    corpus="$build_dir/corpus/$target"
    mkdir -p "$corpus"
    log="$build_dir/fuzz_$target.log"
    echo "fuzz_$target: $seconds s"
    status=0
    "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$build_dir/fuzz_$target-" -dict="$source_dir/fuzz/numbers.dict" \
        "$corpus" "$source_dir/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$log"
        echo "fuzz_$target found a fault (exit $status)" >&2
        exit 1
    fi
    tail -n 12 "$log"
done
