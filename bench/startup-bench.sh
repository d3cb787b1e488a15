#!/bin/sh
# Start-up to the first painted window on the real xcb platform, on a virtual X server of its
# own: runs bench_startup's probe (the editor's main() with a watch on the first paint) five
# times and prints each time and the median, with the machine's load.
# Usage: bench/startup-bench.sh BUILD_DIR
set -eu

build=${1:?usage: startup-bench.sh BUILD_DIR}
probe="$build/bin/startup_probe"
[ -x "$probe" ] || { echo "startup-bench.sh: $probe is missing" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "startup-bench.sh: Xvfb is missing" >&2; exit 1; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/tamberlo-startup-XXXXXX")
# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT INT TERM
for wait in $(seq 50); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
[ -s "$dir/display" ] || { echo "startup-bench.sh: Xvfb did not start" >&2; exit 1; }
display=":$(cat "$dir/display")"

times=""
for run in 1 2 3 4 5; do
    # A fresh settings folder each time, as on a first start.
    rm -rf "$dir/config"
    ms=$(env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$dir/config" \
        TAMBERLO_T0="$(date +%s%N)" "$probe" 2>/dev/null)
    times="$times $ms"
done
echo "$times" | tr ' ' '\n' | grep . | sort -n | awk -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
    { t[NR] = $1; all = all " " $1 }
    END { printf "start-up to the first painted window (xcb, Xvfb): median %.1f ms of 5 (%s ms; load %s)\n", t[3], substr(all, 2), load }'
