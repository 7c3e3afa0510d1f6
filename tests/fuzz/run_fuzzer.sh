#!/usr/bin/env bash
# Runs one libFuzzer target for CTest and writes its closing figures (inputs
# executed, inputs a second, coverage features, findings) to a file of their
# own, which the test command prints: run_fuzzer.sh FIGURES NAME FUZZER ARGS...
# The target's whole output still goes to CTest; its exit status is the test's.
set -uo pipefail
figures=$1
name=$2
shift 2

mkdir -p "$(dirname "$figures")"
rm -f "$figures"
log="$figures.log"
"$@" -print_final_stats=1 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

stat() {
    sed -n "s/^stat::$1: *//p" "$log" | tail -n 1
}
# The last status line, "#RUNS DONE cov: N ft: N ...", holds the features.
features=$(sed -n 's/^#[0-9]*.*[[:space:]]ft: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
findings=0
[ "$status" -ne 0 ] && findings="1 (exit status $status, see $log)"
printf '%s: %s inputs, %s a second, %s coverage features, findings: %s\n' \
    "$name" "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" \
    "${features:-?}" "$findings" >"$figures"
exit "$status"
