#!/usr/bin/env bash
# Benchmark, printed by the test command: compressing a 128 x 128 picture
# (bench_stream_compress, Google Benchmark), beside cp of a ROM-sized file of
# 3 MiB with hyperfine, and one line with the three times. Each time is the
# median of five runs, so that a moment when the machine is busy with
# something else does not stand for the compressor.
# Usage: bench_stream_compress.sh BENCH_BIN_DIR
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/make_cli_bench_files" "$work"

"$bin/bench_stream_compress" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/compress.csv" \
    --benchmark_out_format=csv
hyperfine -N --warmup 5 --min-runs 30 --style basic --export-csv "$work/copy.csv" \
    --command-name "cp" "cp $work/rom.smc $work/copy.smc"

# Google Benchmark's CSV: a header line, then name, iterations, real_time,
# cpu_time, time_unit, ... (here milliseconds); hyperfine's: command, mean (s), ...
awk -F, '
    FNR == 1 { file++ }
    file == 1 && $1 ~ /^"Compress\/.*_median"$/ { name = $1; gsub(/"|Compress\/|_median/, "", name); time[name] = $3 }
    file == 2 && FNR == 2 { copy = $2 * 1000 }
    END {
        printf "compressing 8,192 bytes: vector picture %.2f ms, one colour %.2f ms, noise %.2f ms; cp of 3 MiB %.2f ms\n",
            time["VectorPicture"], time["OneColour"], time["Noise"], copy
    }' <(sed -n '/^name,/,$p' "$work/compress.csv") "$work/copy.csv"
