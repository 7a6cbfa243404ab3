#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it on the current desktop.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DPELICORVA_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop session found (DISPLAY is not set)." >&2
  exit 1
fi
export GDK_BACKEND=x11
exec "$root/build/pelicorva-home"
