#!/bin/sh
# tamberlo-convert end to end on 100 MB of generated phonetic Roman text (the benchmark's
# words): wall time and peak memory with the output going to /dev/null, and the same file
# copied there by cat, the distance to what the machine can move. The machine's load is
# printed with the figures. Usage: bench/convert-bench.sh BUILD_DIR [MEGABYTES]
set -eu
script=convert-bench.sh
. "$(dirname "$0")/bench-common.sh"

build=${1:?usage: convert-bench.sh BUILD_DIR [MEGABYTES]}
megabytes=${2:-100}
convert="$build/bin/tamberlo-convert"
generate="$build/bin/generate_bench_text"
need_programs "$convert" "$generate" /usr/bin/time
make_work_dir
best_input="$dir/roman.txt"
"$generate" $((megabytes * 1024 * 1024)) > "$best_input"
bytes=$(wc -c < "$best_input")

load_before=$(load)
best_of_three cat
cat_seconds=$best_seconds
best_of_three "$convert" -
awk -v bytes="$bytes" -v cs="$cat_seconds" -v s="$best_seconds" -v kb="$best_kb" \
    -v before="$load_before" -v after="$(load)" 'BEGIN {
    mb = bytes / 1048576
    # Wall times come in hundredths of a second.
    if (cs < 0.01) cs = 0.01
    if (s < 0.01) s = 0.01
    printf "tamberlo-convert, %.1f MB of Roman text to /dev/null, best of 3 (load %s before, %s after)\n", mb, before, after
    printf "  throughput:  %.1f MB/s (%.2f s wall)\n", mb / s, s
    printf "  peak memory: %.1f MB\n", kb / 1024
    printf "  vs cat:      %.1f times the time of cat (%.2f s, %.0f MB/s)\n", s / cs, cs, mb / cs
}'
