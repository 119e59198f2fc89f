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

# Unit and widget tests run once: a test that fails once fails the stage. End-to-end tests judge
# real timing on a shared machine: one that fails runs again, up to three times in all, and
# every rerun is listed in the summary with the reason the attempt before it failed.
# tests_with_retries NAME REPORTS LEAVE_OUT RUNNER...: RUNNER is a ctest command line without a
# selection; end-to-end tests with a label matching LEAVE_OUT (when not empty) do not run.
retries=()
tests_with_retries() {
    local name=$1 reports=$2 leave_out=$3
    shift 3
    mkdir -p "$reports"
    "$@" -LE e2e
    local units=$? attempt=1 selection=(-L e2e ${leave_out:+-LE "$leave_out"}) failures=() failure
    while :; do
        local report=$reports/e2e-attempt-$attempt.xml
        rm -f "$report"
        "$@" "${selection[@]}" --output-junit "$report"
        [[ -f $report ]] || return 1
        mapfile -t failures < <(python3 "$here/first_failures.py" "$report")
        ((${#failures[@]} && attempt < 3)) || break
        local names=()
        for failure in "${failures[@]}"; do
            names+=("${failure%%$'\t'*}")
            retries+=("$name: ${failure%%$'\t'*}, attempt $((attempt + 1)), as attempt $attempt failed: ${failure#*$'\t'}")
        done
        attempt=$((attempt + 1))
        selection=(-L e2e -R "^($(IFS='|' && echo "${names[*]}"))\$")
    done
    for failure in "${failures[@]}"; do
        retries+=("$name: ${failure%%$'\t'*} failed attempt $attempt too: ${failure#*$'\t'}")
    done
    ((units == 0 && ${#failures[@]} == 0))
}

stage "tests" tests_with_retries tests "$build/reports" "" \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
# The heavy desktop rigs do not run again under the sanitizers.
stage "sanitizers" tests_with_retries sanitizers "$top/build-asan/reports" desktop_rig \
    "$here/sanitize_tests.sh" "$top/build-asan" --output-on-failure
stage "fuzzing" "$here/fuzz.sh" 30 "$top/build-fuzz"
stage "debian package" "$here/package_check.sh"
stage "windows under wine" "$here/windows_test.sh" "$top/build-windows"

echo
if ((${#retries[@]})); then
    echo "End-to-end tests run again:"
    printf '  %s\n' "${retries[@]}"
else
    echo "End-to-end tests run again: none"
fi
((failed)) && echo "Failed stages: ${failed_stages[*]}"
echo "stages: $passed passed, $failed failed"
((failed == 0))
