#!/usr/bin/env bash
# Starts the program when there is a display to show it on.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset); start it under Xvfb instead: xvfb-run -a make run" >&2
  exit 1
fi
exec "$exe"
