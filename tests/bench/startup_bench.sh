#!/usr/bin/env bash
# Time from exec to window `main` mapped, and the program's resident memory once started. Run inside
# tests/desktop/xvfb-session.sh: tests/desktop/xvfb-session.sh tests/bench/startup_bench.sh build/pelicorva-home
set -euo pipefail
program="$1"
runs="${2:-5}"
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name '^Pelicorva Portal$' >/dev/null 2>&1; do sleep 0.005; done
  mapped=$(date +%s%N)
  sleep 3
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "run $run: exec to main mapped $(( (mapped - start) / 1000000 )) ms, own resident memory ${rss} KiB after 3 s"
done
