#!/usr/bin/env bash
# The README's build script run natively with vorlin-cli gives exactly the
# bytes of the same edits made through Vorlin.exe's windows under Wine.
# Usage: build_script_test.sh UI_TESTS_EXE NATIVE_VORLIN_CLI SOURCE_DIR
set -euo pipefail
ui_tests=$1
cli=$2
source_dir=$3
script="$source_dir/docs/build-rom.sh"

project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT

# (a) The window test makes the project and window.smc in the folder.
VORLIN_PROJECT_DIR=$(winepath -w "$project") \
    wine "$ui_tests" --gtest_filter=ProjectBuildTest.MakesAProjectsEditsThroughTheWindows </dev/null

# (b) The build script on the same project, with the native vorlin-cli.
(cd "$project" && PATH="$(dirname "$cli"):$PATH" sh "$script")

# (c) The two ROMs, byte for byte, and neither is the clean one.
if ! cmp "$project/window.smc" "$project/patched.smc"; then
    echo "the build script's ROM differs from the window's" >&2
    exit 1
fi
if cmp -s "$project/original.smc" "$project/patched.smc"; then
    echo "the build script changed nothing" >&2
    exit 1
fi

# The README shows the script as it is run here.
while IFS= read -r line; do
    [ -z "$line" ] && continue
    if ! grep -qxF "    $line" "$source_dir/README.md"; then
        echo "README.md does not show this line of docs/build-rom.sh: $line" >&2
        exit 1
    fi
done < "$script"
echo "patched.smc and window.smc are identical ($(stat -c %s "$project/patched.smc") bytes)"
