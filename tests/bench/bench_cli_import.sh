#!/usr/bin/env bash
# Benchmark, printed by the test command: the whole process `vorlin-cli import`
# of a 128 x 128 picture into a ROM of the game's real size, beside `cp` of the
# same ROM file, with hyperfine; then both means and their ratio.
# Usage: bench_cli_import.sh BENCH_BIN_DIR
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/make_cli_bench_files" "$work"

# Entry 26's own 128 x 128 picture, taken out of the game-like ROM: imported
# back in place, each run reads, compresses and checks it and writes the same
# stream over the same place, so the file keeps its length. -N: no shell in
# front of either command.
"$bin/vorlin-cli" export "$work/game.smc" 26 "$work/picture.bmp" >/dev/null
hyperfine -N --warmup 5 --min-runs 30 --style basic --export-csv "$work/times.csv" \
    --command-name "vorlin-cli import" "$bin/vorlin-cli import $work/game.smc 26 $work/picture.bmp" \
    --command-name "cp" "cp $work/game.smc $work/copy.smc"

# CSV columns: command, mean, stddev, median, user, system, min, max (seconds).
awk -F, 'NR == 2 { import = $2 } NR == 3 { copy = $2 }
    END { printf "vorlin-cli import %.2f ms, cp %.2f ms: import takes %.2f times as long as cp\n",
          import * 1000, copy * 1000, import / copy }' "$work/times.csv"
