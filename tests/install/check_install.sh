#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets: the program in its own
# folder with the help document and the sample seek lists beside it, the launcher on the PATH,
# the desktop entry and the icon; then starts the program through the launcher from another
# folder and checks that the running program's own folder holds its help and seek lists. The
# installed quenby-cli reads a PDF through the document reader and the PDF module in the program's
# folder.
#   check_install.sh BUILD_DIR
set -euo pipefail
build_dir="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" > /dev/null

for f in bin/quenby share/applications/quenby.desktop share/icons/hicolor/scalable/apps/quenby.svg; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -L "$prefix/bin/quenby" ] || fail "bin/quenby is not a link to the program"
[[ "$("$prefix/bin/quenby-cli" --version)" == *3.2.1* ]] || fail "bin/quenby-cli does not run"
# quenby-cli finds the document reader and the PDF module in the program's folder.
pdf="$(dirname "${BASH_SOURCE[0]}")/../documents/data/owner_password.pdf"
"$prefix/bin/quenby-cli" words "$pdf" | grep -q '^Encrypted' || fail "bin/quenby-cli does not read a PDF"
grep -qx 'Exec=quenby %f' "$prefix/share/applications/quenby.desktop" \
  || fail "desktop entry does not start quenby with the file"

# Started through the launcher from an unrelated folder, on the offscreen platform.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
QT_QPA_PLATFORM=offscreen "$prefix/bin/quenby" > "$work/output" 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { cat "$work/output" >&2; fail "the installed program did not keep running"; }

# The program looks for its help and seek lists in the folder of its executable file.
program_dir="$(dirname "$(readlink "/proc/$pid/exe")")"
[ "$program_dir" = "$(cd "$prefix/lib/quenby" && pwd -P)" ] || fail "the program runs from $program_dir"
for f in "Quenby Help.chm" help/index.html help/help.css english-function-words.seek \
         spanish-common-words.seek portuguese-common-words.seek german-common-words.seek \
         french-common-words.seek italian-common-words.seek; do
  [ -s "$program_dir/$f" ] || fail "$f is not next to the program"
done
head -c 4 "$program_dir/Quenby Help.chm" | grep -q '^ITSF' || fail "Quenby Help.chm is not compiled help"
echo "installed program starts and has its help and seek lists beside it"
