#!/usr/bin/env bash
# Benchmark, printed by the test command: making a BPS patch of a 4 MiB hack
# in memory (bench_bps_make, Google Benchmark, the median of five runs),
# beside cp of the hack's ROM file with hyperfine; then both times, their
# ratio and the patch's size. Then the whole process `vorlin-cli patch` of
# the same hack against the clean ROM (both read, the patch made, checked
# and written), beside the same cp.
# Usage: bench_bps_make.sh BENCH_BIN_DIR
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/make_cli_bench_files" "$work"

"$bin/bench_bps_make" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/make.csv" \
    --benchmark_out_format=csv
hyperfine -N --warmup 5 --min-runs 30 --style basic --export-csv "$work/copy.csv" \
    --command-name "cp" "cp $work/hack.smc $work/copy.smc"
hyperfine -N --warmup 5 --min-runs 30 --style basic --export-csv "$work/command.csv" \
    --command-name "vorlin-cli patch" "$bin/vorlin-cli patch $work/clean.sfc $work/hack.smc $work/hack.bps"

# Google Benchmark's CSV: a header line naming the columns (real_time in
# milliseconds, the counter patch_bytes among the last); hyperfine's:
# command, mean (s), ...
awk -F, '
    FNR == 1 { file++ }
    file == 1 && /^name,/ { for (i = 1; i <= NF; i++) column[$i] = i; next }
    file == 1 && $1 ~ /_median"$/ { make = $column["real_time"]; bytes = $column["\"patch_bytes\""] }
    file == 2 && FNR == 2 { copy = $2 * 1000 }
    END {
        printf "making a BPS patch of a 4 MiB hack %.2f ms (a patch of %d bytes), cp of the ROM %.2f ms: making takes %.2f times as long as cp\n",
            make, bytes, copy, make / copy
    }' <(sed -n '/^name,/,$p' "$work/make.csv") "$work/copy.csv"
awk -F, 'FNR == 1 { file++ } file == 1 && FNR == 2 { command = $2 * 1000 } file == 2 && FNR == 2 { copy = $2 * 1000 }
    END { printf "the whole process vorlin-cli patch of the hack %.2f ms, cp of the ROM %.2f ms: %.2f times as long as cp\n",
          command, copy, command / copy }' "$work/command.csv" "$work/copy.csv"
