#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each of them, side by side, for
# SECONDS seconds, starting from its seed corpus tests/fuzz_corpus/<target>/. Inputs found on the
# way collect in BUILD_DIR/corpus/<target>/ (the seeds are never written), a failing input lands
# in BUILD_DIR/findings/<target>/. Prints each target's executions; fails when a target fails.
# Usage: scripts/fuzz.sh SECONDS [BUILD_DIR]   (BUILD_DIR defaults to build-fuzz/)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
seconds=${1:?usage: fuzz.sh SECONDS [BUILD_DIR]}
build=$(realpath -m "${2:-$top/build-fuzz}")
targets=(alert_file repeat_file date_time alarm_scan instance_request)

cmake -S "$top/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build"

# The alert-file target writes and replaces a file on every input; a memory file system keeps
# that from being what is measured.
scratch=$(mktemp -d "${XDG_RUNTIME_DIR:-/dev/shm}/chimora-fuzz-XXXXXX" 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

declare -A pids
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/findings/$target"
    # Up to 16 KiB for the file (a full table of 101 records and more), less for texts.
    max_len=$([ "$target" = alert_file ] || [ "$target" = repeat_file ] && echo 16384 || echo 512)
    (
        cd "$build/findings/$target"
        TMPDIR=$scratch ASAN_OPTIONS=malloc_context_size=8 \
            exec "$build/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" \
            -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            "$build/corpus/$target" "$top/tests/fuzz_corpus/$target"
    ) >"$build/$target.log" 2>&1 &
    pids[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
        echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, no failure"
    else
        status=1
        echo "fuzz_$target: FAILED (log $build/$target.log, input in $build/findings/$target/)"
        grep -E 'check failed|ERROR|runtime error|SUMMARY' "$build/$target.log" | head -20 || true
    fi
done
exit $status
