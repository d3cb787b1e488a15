#!/bin/sh
# tamberlo-convert's start: a 3-byte file converted, and --version, each against cat of the same
# file to the same place (/dev/null), the time a program needs to start and read it. Medians of
# 300 runs with hyperfine where it is installed, else the mean of 1,000 runs in a loop. Prints
# both times and the ratio, and fails (exit 1) when either takes over 3 times cat's.
# Usage: bench/start-bench.sh BUILD_DIR
set -eu
script=start-bench.sh
. "$(dirname "$0")/bench-common.sh"

build=${1:?usage: start-bench.sh BUILD_DIR}
convert="$build/bin/tamberlo-convert"
need_programs "$convert"

make_work_dir
input="$dir/three.txt"
printf 'ka\n' > "$input"

load_before=$(load)

# Seconds per run of each command, one line each, in the order given.
if command -v hyperfine >/dev/null 2>&1; then
    how="median of 300 runs (hyperfine)"
    hyperfine -N --style none --warmup 20 --runs 300 --output null --export-csv "$dir/times.csv" \
        "cat $input" "$convert $input" "$convert --version" > /dev/null 2> "$dir/notes" ||
        { cat "$dir/notes" >&2; exit 1; }
    # command,mean,stddev,median,...
    tail -n +2 "$dir/times.csv" | awk -F, '{ print $4 }' > "$dir/seconds"
else
    how="mean of 1000 runs"
    runs=1000
    : > "$dir/seconds"
    for command in "cat $input" "$convert $input" "$convert --version"; do
        start=$(date +%s%N)
        i=0
        while [ $i -lt $runs ]; do
            $command > /dev/null
            i=$((i + 1))
        done
        end=$(date +%s%N)
        awk -v ns=$((end - start)) -v runs=$runs 'BEGIN { printf "%.9f\n", ns / 1e9 / runs }' >> "$dir/seconds"
    done
fi

awk -v how="$how" -v before="$load_before" -v after="$(load)" '
    { s[NR] = $1 }
    END {
        printf "tamberlo-convert start, %s (load %s before, %s after)\n", how, before, after
        printf "  cat, 3 bytes:                  %6.2f ms\n", s[1] * 1000
        bad = 0
        name[1] = "3-byte file:"
        name[2] = "--version:"
        for (k = 2; k <= 3; ++k) {
            ratio = s[k] / s[1]
            printf "  tamberlo-convert %-14s%6.2f ms  %.2f x cat%s\n", name[k - 1], s[k] * 1000, ratio,
                   (ratio > 3 ? "  (over 3 x)" : "")
            if (ratio > 3) bad = 1
        }
        exit bad
    }' "$dir/seconds"
