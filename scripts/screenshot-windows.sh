#!/usr/bin/env bash
# Takes the README's screenshots of the Concordance and Chart windows under Xvfb (needs
# imagemagick, x11-utils and xdotool): opens the text, lists it, shows "Lord" in context sorted
# by the first word to the right with a line clicked, and opens the chart from the right-click
# menu. Clicks go to the places the fixed layout of the main window gives its controls.
#   scripts/screenshot-windows.sh EXE TEXT OUT_DIR
# The text is a Bible in English (bench/data/book.txt of `make bench`): "Lord" is its row 12.
set -euo pipefail
exe="$1"; text="$2"; out="$3"
export exe text out
xvfb-run -a -s "-screen 0 2000x1400x24" bash -c '
  "$exe" "$text" & pid=$!
  sleep 4
  main=$(xdotool search --sync --name "^Quenby [0-9.]*$" | head -1)
  xdotool windowmove "$main" 1050 500
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$main")"
  MX=$X; MY=$Y
  xdotool mousemove $((MX + 700)) $((MY + 146)) click 1   # << List! >>
  sleep 3
  xdotool mousemove $((MX + 510)) $((MY + 442)) click 3   # right-click row 12
  sleep 0.5
  xdotool key Up Return                                     # Show in Context
  sleep 2
  concordance=$(xdotool search --sync --name "^Concordance$" | head -1)
  xdotool windowmove "$concordance" 40 40
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$concordance")"
  xdotool windowfocus --sync "$concordance"
  xdotool key alt+o Down Down Down Down                     # Sort by: 1st word right
  sleep 1
  xdotool mousemove $((X + 450)) $((Y + 200)) click 1       # the third line
  sleep 1
  import -window "$concordance" "$out/concordance-window.png"
  xdotool mousemove $((MX + 510)) $((MY + 442)) click 3
  sleep 0.5
  xdotool key Up Up Return                                  # Chart
  sleep 2
  chart=$(xdotool search --sync --name "^Chart$" | head -1)
  xdotool windowmove "$chart" 20 620
  sleep 1
  import -window "$chart" "$out/chart-window.png"
  kill $pid
'
