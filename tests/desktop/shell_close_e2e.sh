#!/usr/bin/env bash
# The real program under Xvfb: a close request of window `main` (as the window manager's close button sends
# it) hides the window showing the embedded pages instead of closing it, and the process keeps running; a
# left click on the notification-area icon brings it back, and the next close request hides it again.
set -euo pipefail
program="$1"

# An address that refuses at once, so the main window settles on the built-in pages without waiting.
export PELICORVA_APP_URL="http://127.0.0.1:9/app/"
trayer --edge top --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
tray=$!
sleep 1
"$program" >"$PELICORVA_TEST_WORK/program.log" 2>&1 &
pid=$!
trap 'kill $pid $tray 2>/dev/null || true' EXIT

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

close_and_check_hidden() {
  wmctrl -i -c "$window"
  wait_for_state "$window" IsUnMapped
  sleep 1
  kill -0 "$pid" || { echo "the program ended after a close request"; cat "$PELICORVA_TEST_WORK/program.log"; exit 1; }
  xwininfo -id "$window" >/dev/null || { echo "window main was destroyed"; exit 1; }
}

# The centre of our icon in the tray: a small window named after the program under the panel.
icon_centre() {
  xwininfo -root -tree | sed -n 's/.*"Pelicorva Portal": ([^)]*) *\([0-9]*\)x\([0-9]*\)+-\?[0-9]*+-\?[0-9]* *+\([0-9]*\)+\([0-9]*\).*/\1 \2 \3 \4/p' |
    awk '$1 > 10 && $1 < 100 && $2 > 10 && $2 < 100 { print $3 + int($1 / 2), $4 + int($2 / 2); exit }'
}

close_and_check_hidden

centre=""
for _ in $(seq 50); do
  centre=$(icon_centre)
  [ -n "$centre" ] && break
  sleep 0.1
done
[ -n "$centre" ] || { echo "no notification-area icon"; xwininfo -root -tree | grep -i pelicorva; exit 1; }
read -r x y <<<"$centre"
# A click that lands while the tray is still settling the icon is lost; a person would click again.
for attempt in 1 2 3; do
  xdotool mousemove "$x" "$y" click 1
  for _ in $(seq 30); do
    [ "$(map_state "$window")" = IsViewable ] && break 2
    sleep 0.1
  done
done
wait_for_state "$window" IsViewable

close_and_check_hidden
echo "shell close e2e: close requests hide main, the icon brings it back, the program keeps running"
