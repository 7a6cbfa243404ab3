#!/usr/bin/env bash
# The real program under Xvfb: a close request of window `main` (as the window manager's close button sends
# it) hides the window showing the embedded pages instead of closing it, and the process keeps running.
set -euo pipefail
program="$1"

# An address that refuses at once, so the main window settles on the built-in pages without waiting.
export PELICORVA_APP_URL="http://127.0.0.1:9/app/"
"$program" >"$PELICORVA_TEST_WORK/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}'; }
wait_for_state() {
  for _ in $(seq 100); do
    [ "$(map_state "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  echo "window $1 is $(map_state "$1"), expected $2"
  cat "$PELICORVA_TEST_WORK/program.log"
  return 1
}

window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Pelicorva Portal$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && [ "$(map_state "$window")" = IsViewable ] && break
  window=""
  sleep 0.1
done
[ -n "$window" ] || { echo "window main did not appear"; cat "$PELICORVA_TEST_WORK/program.log"; exit 1; }

wmctrl -i -c "$window"
wait_for_state "$window" IsUnMapped
sleep 1
kill -0 "$pid" || { echo "the program ended after the close request"; cat "$PELICORVA_TEST_WORK/program.log"; exit 1; }
xwininfo -id "$window" >/dev/null || { echo "window main was destroyed"; exit 1; }
echo "shell close e2e: a close request hides main, the program keeps running"
