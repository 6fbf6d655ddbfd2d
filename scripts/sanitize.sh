#!/usr/bin/env bash
# The checked build: the logic library and its tests built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, together with the fuzz targets, in their own build folder; then the
# logic tests and a short, fixed run of every fuzz target. Any finding fails the run.
# Usage: scripts/sanitize.sh [BUILD_DIR [build]] (default build-san; "build": build only)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build-san}"
werror="$([ -n "${CI:-}" ] && echo ON || echo OFF)"

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUENBY_WERROR="$werror" -DQUENBY_SANITIZE=ON -DQUENBY_FUZZ=ON -DQUENBY_BUILD_BENCH=OFF \
  > /dev/null
cmake --build "$build_dir" --target quenby_logic_tests quenby_fuzz_targets
[ "${2:-}" = build ] && exit 0

# Halt at the first finding, with the whole report.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 -L 'logic|fuzz'
