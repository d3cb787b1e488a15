# What the end-to-end benchmark scripts share; sourced, with $script set to the script's name.

# Stops with a message unless each program is there to run.
need_programs() {
    for program in "$@"; do
        [ -x "$program" ] || { echo "$script: $program is missing" >&2; exit 1; }
    done
}

# A temporary folder in $dir, removed however the script ends.
make_work_dir() {
    dir=$(mktemp -d "${TMPDIR:-/tmp}/tamberlo-bench-XXXXXX")
    trap 'rm -rf "$dir"' EXIT INT TERM
}

# The machine's load averages over 1, 5 and 15 minutes.
load() { cut -d' ' -f1-3 /proc/loadavg; }

# Runs a command three times, its standard input from $best_input (or nothing) and its output
# thrown away, and sets best_seconds (wall time) and best_kb (peak resident set of that run) to
# the fastest run's, so that a busy moment of the machine counts less.
best_of_three() {
    best_seconds=
    best_kb=
    for run in 1 2 3; do
        /usr/bin/time -f '%e %M' -o "$dir/time" "$@" < "${best_input:-/dev/null}" > /dev/null 2>&1
        read -r seconds kb < "$dir/time"
        if [ -z "$best_seconds" ] || awk "BEGIN { exit !($seconds < $best_seconds) }"; then
            best_seconds=$seconds
            best_kb=$kb
        fi
    done
}
