#!/bin/sh
# tamberlo-convert --suggest on 200,000 words typed by ear (generate_loose_words), output to
# /dev/null: words a second (best of three runs) and peak memory. Usage:
# bench/suggest-bench.sh BUILD_DIR [WORDS]
set -eu

build=${1:?usage: suggest-bench.sh BUILD_DIR [WORDS]}
words=${2:-200000}
convert="$build/bin/tamberlo-convert"
generate="$build/bin/generate_loose_words"
for program in "$convert" "$generate" /usr/bin/time; do
    [ -x "$program" ] || { echo "suggest-bench.sh: $program is missing" >&2; exit 1; }
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/tamberlo-bench-XXXXXX")
trap 'rm -rf "$dir"' EXIT INT TERM
"$generate" "$words" > "$dir/words.txt"

best=
for run in 1 2 3; do
    /usr/bin/time -f '%e %M' -o "$dir/time" "$convert" --suggest "$dir/words.txt" > /dev/null
    read -r seconds kb < "$dir/time"
    if [ -z "$best" ] || awk "BEGIN { exit !($seconds < $best) }"; then best=$seconds; best_kb=$kb; fi
done
awk -v w="$words" -v s="$best" -v kb="$best_kb" 'BEGIN {
    printf "tamberlo-convert --suggest: %d words in %.2f s: %.0f words/s, peak memory %.1f MB\n", w, s, (s > 0 ? w / s : 0), kb / 1024
}'
