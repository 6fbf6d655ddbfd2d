#!/usr/bin/env bash
# Builds the .deb from the build tree into a temporary folder and checks what it installs and
# what it depends on.
#   check_deb.sh BUILD_DIR
set -euo pipefail
build_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
deb="$(ls "$work"/quenby_*.deb)"

dpkg-deb -c "$deb" > "$work/contents"
for entry in "./usr/bin/quenby -> ../lib/quenby/quenby" "./usr/lib/quenby/quenby" "./usr/bin/quenby-cli" \
             "./usr/lib/quenby/Quenby Help.chm" "./usr/lib/quenby/help/index.html" \
             "./usr/lib/quenby/libquenby_pdf.so" "./usr/lib/quenby/quenby-reader" \
             "./usr/lib/quenby/english-function-words.seek" \
             "./usr/lib/quenby/italian-common-words.seek" \
             "./usr/share/applications/quenby.desktop" \
             "./usr/share/icons/hicolor/scalable/apps/quenby.svg" \
             "./usr/share/doc/quenby/copyright"; do
  grep -qF -- "$entry" "$work/contents" || fail "the package lacks $entry"
done

# The desktop entry offers the program for the files it opens ("Open With").
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/quenby.desktop > "$work/quenby.desktop"
grep -qx 'Exec=quenby %f' "$work/quenby.desktop" || fail "the desktop entry does not pass the file"
grep -qx 'MimeType=text/plain;application/vnd.openxmlformats-officedocument.wordprocessingml.document;application/vnd.oasis.opendocument.text;application/vnd.oasis.opendocument.text-flat-xml;application/epub+zip;application/pdf;text/html;application/xhtml+xml;' \
  "$work/quenby.desktop" || fail "the desktop entry does not list the types Quenby opens"

depends="$(dpkg-deb -f "$deb" Depends)"
# The document readers' libraries (and the reader's seccomp) come in through the shared-library
# dependencies.
for package in libqt6widgets6 libqt6network6 qt6-qpa-plugins libqt6svg6 xdg-utils fonts-liberation \
    shared-mime-info \
    libzip4 libpoppler-cpp0v5 libxml2 libseccomp2; do
  grep -qw -- "$package" <<< "$depends" || fail "the package does not depend on $package"
done
echo "package $(basename "$deb") holds the program, its help and seek lists; depends: $depends"
