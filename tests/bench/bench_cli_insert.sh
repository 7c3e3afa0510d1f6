#!/usr/bin/env bash
# Benchmark, printed by the test command: the whole process `vorlin-cli insert`
# of a 256 x 256 bitmap into a ROM of the game's real size, beside `cp` of the
# same ROM file, with hyperfine; then both means and their ratio.
# Usage: bench_cli_insert.sh BENCH_BIN_DIR
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/make_cli_bench_files" "$work"

# Each run writes the same 49,152 bytes over the same place: the file keeps
# its length. -N: no shell in front of either command.
hyperfine -N --warmup 5 --min-runs 30 --style basic --export-csv "$work/times.csv" \
    --command-name "vorlin-cli insert" "$bin/vorlin-cli insert $work/rom.smc $work/picture.bmp --at C10000" \
    --command-name "cp" "cp $work/rom.smc $work/copy.smc"

# CSV columns: command, mean, stddev, median, user, system, min, max (seconds).
awk -F, 'NR == 2 { insert = $2 } NR == 3 { copy = $2 }
    END { printf "vorlin-cli insert %.2f ms, cp %.2f ms: insert takes %.2f times as long as cp\n",
          insert * 1000, copy * 1000, insert / copy }' "$work/times.csv"
