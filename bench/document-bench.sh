#!/bin/sh
# tamberlo-convert end to end on a generated 200-page legacy .docx: wall time and peak memory
# (GNU time's maximum resident set) of converting it to Unicode, against the size of its
# largest XML part, with the machine's load. Usage: bench/document-bench.sh BUILD_DIR [PAGES]
set -eu
script=document-bench.sh
. "$(dirname "$0")/bench-common.sh"

build=${1:?usage: document-bench.sh BUILD_DIR [PAGES]}
pages=${2:-200}
convert="$build/bin/tamberlo-convert"
generate="$build/bin/generate_bench_docx"
need_programs "$convert" "$generate" /usr/bin/time
make_work_dir
xml_bytes=$("$generate" "$dir/legacy.docx" "$pages")
package_bytes=$(wc -c < "$dir/legacy.docx")

load_before=$(load)
best_of_three "$convert" --from legacy --to unicode "$dir/legacy.docx" -o "$dir/unicode.docx"
awk -v xml="$xml_bytes" -v pkg="$package_bytes" -v s="$best_seconds" -v kb="$best_kb" -v pages="$pages" \
    -v before="$load_before" -v after="$(load)" 'BEGIN {
    if (s < 0.01) s = 0.01
    printf "tamberlo-convert, a %d-page legacy .docx to Unicode, best of 3 (load %s before, %s after)\n", pages, before, after
    printf "  package:     %.2f MB, largest XML part %.2f MB\n", pkg / 1048576, xml / 1048576
    printf "  time:        %.2f s wall, %.2f documents/s, %.2f MB/s of XML\n", s, 1 / s, xml / 1048576 / s
    printf "  peak memory: %.1f MB, %.1f times the largest XML part\n", kb / 1024, kb * 1024 / xml
}'
