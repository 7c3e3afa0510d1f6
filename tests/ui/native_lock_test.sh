#!/usr/bin/env bash
# Vorlin.exe under Wine and a native vorlin-cli see each other's editing
# lock: while the window holds a ROM open, the native command that would
# edit it is refused with its message, and the one that only reads it runs.
# Usage: native_lock_test.sh UI_TESTS_EXE NATIVE_VORLIN_CLI
set -euo pipefail
ui_tests=$1
cli=$2

dir=$(mktemp -d)
trap 'touch "$dir/done"; wait; rm -rf "$dir"' EXIT

VORLIN_LOCK_DIR=$(winepath -w "$dir") \
    wine "$ui_tests" --gtest_filter=NativeLockTest.TheWindowHoldsItsRomAgainstANativeCommand </dev/null &
window=$!

waited=0
while [ ! -e "$dir/held" ]; do
    if [ $waited -ge 600 ] || ! kill -0 "$window" 2>/dev/null; then
        echo "the window did not open the ROM" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

status=0
refused=$("$cli" set "$dir/rom.smc" 3 --pointer C10000 2>&1) || status=$?
expected="vorlin-cli: ROM \"$dir/rom.smc\": The ROM is being edited by another program."
if [ "$status" -ne 2 ] || [ "$refused" != "$expected" ]; then
    echo "the native edit was not refused: exit $status, \"$refused\"" >&2
    exit 1
fi
"$cli" info "$dir/rom.smc" >/dev/null
touch "$dir/done"
wait "$window"
trap 'rm -rf "$dir"' EXIT
echo "the native edit was refused while the window held the ROM"
