#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb (needs imagemagick):
#   scripts/screenshot.sh EXE OUT.png [SECONDS]
set -euo pipefail
exe="$1"; out="$2"; wait="${3:-2}"
xvfb-run -a -s "-screen 0 1100x760x24" bash -c "
  \"$exe\" & pid=\$!
  sleep $wait
  import -window 'Quenby 3.2.1' \"$out\"
  kill \$pid
"
