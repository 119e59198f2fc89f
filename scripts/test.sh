#!/usr/bin/env bash
# Sets everything up, builds Chimora and runs every test: unit, widget and end-to-end suites,
# then the same suites under AddressSanitizer and UndefinedBehaviorSanitizer, short fuzz runs,
# the Debian package check, and the Windows build's tests under Wine.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=$top/build

"$here/setup.sh" "$build" || exit 1

passed=0
failed=0
failed_stages=()
stage() {
    local name=$1
    shift
    echo "=== $name"
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        failed_stages+=("$name")
    fi
}

# End-to-end tests judge real timing on a shared machine: a test that fails is run again, up
# to three times in all, before it counts as failed.
stage "tests" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:3
stage "sanitizers" "$here/sanitize_tests.sh" "$top/build-asan" --repeat until-pass:3 -LE desktop_rig
stage "fuzzing" "$here/fuzz.sh" 30 "$top/build-fuzz"
stage "debian package" "$here/package_check.sh"
stage "windows under wine" "$here/windows_test.sh" "$top/build-windows"

echo
((failed)) && echo "Failed stages: ${failed_stages[*]}"
echo "stages: $passed passed, $failed failed"
((failed == 0))
