#!/usr/bin/env bash
# The Windows build's test emulator: run_under_wine.sh WINE PROGRAM ARGS...
# runs PROGRAM under Wine. On a busy machine Wine now and then refuses to
# start a process: it ends at once, having printed nothing. That is no run of
# the test, so the start is tried again, at most twice, and said; a run that
# printed anything stands as it is, pass or fail. Every test program prints
# before it does anything (GoogleTest's first line), so a test that fails
# says so and is never run again.
set -uo pipefail
wine=$1
shift
output=$(mktemp)
status_file=$(mktemp)
trap 'rm -f "$output" "$status_file"' EXIT
status=0
for attempt in 1 2 3; do
    { "$wine" "$@" 2>&1; echo $? >"$status_file"; } | tee "$output"
    status=$(cat "$status_file")
    if [ "$status" -eq 0 ] || [ -s "$output" ] || [ $attempt -eq 3 ]; then
        break
    fi
    echo "run_under_wine.sh: Wine did not start $1 (exit $status, nothing printed): attempt $attempt of 3" >&2
    sleep $attempt
done
exit "$status"
