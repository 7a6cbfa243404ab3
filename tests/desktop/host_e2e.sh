#!/usr/bin/env bash
# The real program under Xvfb: window `main` appears frameless at 1280 x 800 with the embedded splash page,
# the login entry is written, and the process keeps running. Leaves a screenshot beside the build.
set -euo pipefail
program="$1"
shots="${PELICORVA_BUILD_DIR:-.}/screenshots"
mkdir -p "$shots"

"$program" >"$PELICORVA_TEST_WORK/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Pelicorva Portal$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
  window=""
  sleep 0.1
done
[ -n "$window" ] || { echo "window main did not appear"; cat "$PELICORVA_TEST_WORK/program.log"; exit 1; }

geometry=$(xwininfo -id "$window")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
[ "$width" = 1280 ] && [ "$height" = 800 ] || { echo "main is ${width}x${height}, expected 1280x800"; exit 1; }

# Frameless: the window manager was asked for no decorations and draws no frame.
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS || true)
grep -q '= 0, 0, 0, 0' <<<"$extents" || { echo "main has a frame: $extents"; exit 1; }
min=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 1040 by 680' <<<"$min" || { echo "minimum size missing: $min"; exit 1; }

autostart="$XDG_CONFIG_HOME/autostart/id.pelicorva.home.desktop"
[ -f "$autostart" ] || { echo "no login entry at $autostart"; exit 1; }
grep -q '^Exec=' "$autostart"

sleep 1
import -window root "$shots/host-main-window.png" 2>/dev/null || true
kill -0 "$pid" || { echo "the program ended"; cat "$PELICORVA_TEST_WORK/program.log"; exit 1; }
echo "host e2e: main window ${width}x${height}, frameless, login entry written"
