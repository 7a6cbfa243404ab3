#!/usr/bin/env bash
# The real program against a stand-in office server on loopback:
#  1. the web version does not answer, so window `main` shows the built-in pages, whose boot asks the
#     native portal_status: the request reaches the office server with the saved token;
#  2. the web version answers from a plain-http origin that is not the portal's, so window `main` shows it
#     and every command it calls is refused with the framework's text.
set -euo pipefail
program="$1"
fixture="$PELICORVA_SOURCE_DIR/tests/fixtures/tiny-office/server.py"

run_case() {  # name, server flags...
  local name="$1"; shift
  local work="$PELICORVA_TEST_WORK/$name"
  mkdir -p "$work"
  python3 "$fixture" "$work/port" "$@" &
  local server=$!
  for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
  local port; port=$(cat "$work/port")
  PELICORVA_APP_URL="http://127.0.0.1:$port/app/" PELICORVA_API_BASE="http://127.0.0.1:$port" \
    PELICORVA_TOKEN="token-uji" XDG_DATA_HOME="$work/data" "$program" >"$work/program.log" 2>&1 &
  local pid=$!
  CASE_PORT=$port CASE_PID=$pid CASE_SERVER=$server
}

stop_case() { kill "$CASE_PID" "$CASE_SERVER" 2>/dev/null || true; wait "$CASE_PID" "$CASE_SERVER" 2>/dev/null || true; }

wait_for_log() {  # python expression over `log`, seconds
  local expression="$1" limit="$2"
  for _ in $(seq $((limit * 5))); do
    if curl -s "http://127.0.0.1:$CASE_PORT/log" | python3 -c "import json,sys; log=json.load(sys.stdin); sys.exit(0 if ($expression) else 1)"; then
      return 0
    fi
    sleep 0.2
  done
  curl -s "http://127.0.0.1:$CASE_PORT/log"; echo
  return 1
}

run_case builtin
wait_for_log 'any(r["path"] == "/api/ingest/me" and r["authorization"] == "Bearer token-uji" for r in log["requests"])' 60 ||
  { echo "the built-in pages' status request never reached the office server"; cat "$PELICORVA_TEST_WORK/builtin/program.log"; stop_case; exit 1; }
stop_case
echo "built-in pages: portal_status reached the office server with the token"

run_case foreign --web-up
wait_for_log '"refused Command portal_status not allowed by ACL" in log["reports"]' 60 ||
  { echo "the foreign web version was not refused"; cat "$PELICORVA_TEST_WORK/foreign/program.log"; stop_case; exit 1; }
stop_case
echo "foreign web version: refused with the framework's text"
