#!/usr/bin/env bash
# Chimora's benchmarks, the one command: installs what is missing, builds Chimora, the baselines
# and the benchmark tools into build-bench/ (or $CHIMORA_BENCH_BUILD), runs everything on
# private desktops and prints the table with the ratios to the baseline. Takes about 8 minutes.
#
#   bench/run.sh [--runs N] [--firings N] [--idle SECONDS] [--only start,memory,firing,peer,table]
#
# The raw figures land in the build folder's bench-results.json.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${CHIMORA_BENCH_BUILD:-$top/build-bench}
# Build output goes to stderr: stdout carries the table alone.
"$top/scripts/setup.sh" "$build" -DCHIMORA_BENCH=ON -DCHIMORA_TESTS=OFF >&2
exec /usr/bin/python3 "$here/bench.py" --build "$build" "$@"
