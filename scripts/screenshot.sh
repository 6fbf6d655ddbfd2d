#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb (needs imagemagick and x11-utils):
#   scripts/screenshot.sh EXE OUT.png [SECONDS]
# The main window is found in the window list by the program's window class; its caption is
# whatever the running program shows.
set -euo pipefail
exe="$1"; out="$2"; wait="${3:-2}"
xvfb-run -a -s "-screen 0 1100x760x24" bash -c "
  \"$exe\" & pid=\$!
  sleep $wait
  window=\$(xwininfo -root -tree | awk '/\\(\"quenby\" \"Quenby\"\\)/ { print \$1; exit }')
  import -window \"\$window\" \"$out\"
  kill \$pid
"
