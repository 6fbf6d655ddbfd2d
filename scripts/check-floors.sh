#!/usr/bin/env bash
# Checks that includes only run down the floors: app -> gui -> core, cli -> core, reader -> core.
# core includes no QtGui or QtWidgets header. Prints every include that runs against them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"
qt_gui='Q(Gui|Widgets|Application|Action|Brush|Clipboard|Color|Cursor|Dialog|Font|Icon|Image|Label|Line[A-Z]|List[A-Z]|Menu|Painter|Palette|Pixmap|PlainText|Push|Screen|Style|Tab[A-Z]|Table|Text(Edit|Document|Cursor)|Widget|Window|MessageBox|FileDialog|Progress|Radio|Check|Combo|GroupBox|Frame|HeaderView)'
bad=0
report() { echo "$1: $2" >&2; bad=1; }
while IFS= read -r line; do report "$line" "core includes a higher floor or a widget header"; done \
  < <(grep -rnE "#include [\"<]((gui|app|cli|reader)/|$qt_gui)" core || true)
while IFS= read -r line; do report "$line" "app includes cli or reader"; done \
  < <(grep -rnE '#include "(cli|reader)/' app || true)
while IFS= read -r line; do report "$line" "gui includes app, cli or reader"; done \
  < <(grep -rnE '#include "(app|cli|reader)/' gui || true)
while IFS= read -r line; do report "$line" "cli includes gui, app or reader"; done \
  < <(grep -rnE '#include "(gui|app|reader)/' cli || true)
while IFS= read -r line; do report "$line" "reader includes gui, app, cli or a widget header"; done \
  < <(grep -rnE "#include [\"<]((gui|app|cli)/|$qt_gui)" reader || true)
[ "$bad" -eq 0 ] || exit 1
echo "floors: every include runs down"
