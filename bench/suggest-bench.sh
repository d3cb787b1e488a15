#!/bin/sh
# tamberlo-convert --suggest on 200,000 words typed by ear (generate_loose_words), output to
# /dev/null: words a second (best of three runs) and peak memory. Usage:
# bench/suggest-bench.sh BUILD_DIR [WORDS]
set -eu
script=suggest-bench.sh
. "$(dirname "$0")/bench-common.sh"

build=${1:?usage: suggest-bench.sh BUILD_DIR [WORDS]}
words=${2:-200000}
convert="$build/bin/tamberlo-convert"
generate="$build/bin/generate_loose_words"
need_programs "$convert" "$generate" /usr/bin/time
make_work_dir
"$generate" "$words" > "$dir/words.txt"

best_of_three "$convert" --suggest "$dir/words.txt"
awk -v w="$words" -v s="$best_seconds" -v kb="$best_kb" 'BEGIN {
    printf "tamberlo-convert --suggest: %d words in %.2f s: %.0f words/s, peak memory %.1f MB\n", w, s, (s > 0 ? w / s : 0), kb / 1024
}'
