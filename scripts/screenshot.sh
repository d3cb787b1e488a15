#!/usr/bin/env bash
# Takes the README's screenshot: the real editor on a virtual display, with Unicode Odia in the
# output pane and a few lines with tall stacks typed into the input pane.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-docs/screenshot.png}
app=${TAMBERLO:-build/bin/tamberlo}
[ -x "$app" ] || { echo "build the editor first (make build)" >&2; exit 1; }

display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }

config=$(mktemp -d)
mkdir -p "$config/VOZEror"
printf '[Options]\nUnicodeOutput=true\n' > "$config/VOZEror/VOZEror.conf"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$config"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config
"$app" >/dev/null 2>&1 &
pids+=($!)

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Tamberlo$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the editor did not start" >&2; exit 1; }
sleep 1
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 640
xdotool windowfocus --sync "$window"
sleep 0.5
# The first document's placeholder is selected: the first keystrokes replace it. Lines with tall
# stacks (reph, phalas, signs below and above) show the output pane's line spacing.
xdotool mousemove --window "$window" 120 200 click 1
xdotool key ctrl+a
xdotool type --delay 20 'o.Diaa bhaaShaa'
xdotool key Return
xdotool type --delay 20 'barShaa ghara tiaari'
xdotool key Return
xdotool type --delay 20 'kShmii strii rtti'
xdotool key Return
xdotool type --delay 20 'pa.Dhibaa lekhibaa sundara'
xdotool key Return
xdotool type --delay 20 'gaa.n Thaakura dRShTi'
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "wrote $out"
