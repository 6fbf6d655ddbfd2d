#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Quenby need.
# As root it installs what is missing; otherwise it prints the one command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev    # the chart's pictures as SVG (QSvgGenerator)
  fonts-liberation
  fonts-dejavu-core   # the PDF test of ligatures sets its text in DejaVu Sans
  libzip-dev libpoppler-cpp-dev libxml2-dev   # the document readers
  shared-mime-info                            # a document's kind by its name (QMimeDatabase)
  libseccomp-dev                              # the document reader's confinement
  poppler-data   # the CMaps a PDF may name, so the tests see them looked up (or not)
  libicu-dev                                  # case folding in every alphabet, Unicode words
  xvfb xauth
  libbenchmark-dev
  # The help compiler (chmcmd), the desktop's openers (xdg-open, xdg-mime) and the SVG plugin
  # that draws the window's icon.
  fp-utils xdg-utils libqt6svg6
  clang-14 libclang-rt-14-dev   # the sanitizer build and the fuzz targets
  clang-format git              # the format check of `make test`
)

# The tools that bench/peers.sh times against quenby-cli; installed with --bench.
bench_packages=(coreutils mawk python3 time)
if [ "${1:-}" = "--bench" ]; then
  packages+=("${bench_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
