#!/usr/bin/env bash
# Builds Chimora with AddressSanitizer and UndefinedBehaviorSanitizer (CHIMORA_SANITIZE) in
# BUILD_DIR and runs the whole suite there: the unit and widget tests and the end-to-end
# tests, which drive the instrumented chimora itself (kills, a full disk, clock jumps, hostile
# alert files among them). Any sanitizer report fails its test: the program ends with a failing
# exit code, at once on an error, at exit on a leak. Extra arguments go to ctest, e.g. -LE e2e
# for the unit and widget tests alone.
# Usage: scripts/sanitize_tests.sh BUILD_DIR [ctest arguments...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${1:?usage: sanitize_tests.sh BUILD_DIR [ctest arguments...]}
shift

cmake -S "$top" -B "$build" -G Ninja -DCHIMORA_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

supp=$top/tests/sanitize
# verify_asan_link_order=0: the end-to-end tests preload libfaketime ahead of the runtime.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:verify_asan_link_order=0
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# End-to-end tests that judge timing allow for the slower build.
export CHIMORA_SANITIZED=1

cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
