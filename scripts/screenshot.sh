#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb: scripts/screenshot.sh EXE OUT.png [SECONDS]
set -euo pipefail
exe="$1"; out="$2"; wait="${3:-2}"
xvfb-run -a -s "-screen 0 1024x720x24" bash -c "
  \"$exe\" & pid=\$!
  sleep $wait
  import -window root \"$out\"
  kill \$pid
"
