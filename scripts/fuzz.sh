#!/usr/bin/env bash
# Runs every fuzz target for a bounded time (default 60 s each) from its corpus in fuzz/corpus,
# and prints its executions per second and total executions. New inputs go to the build
# folder's found/<target>, crashes to the build folder. Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${FUZZ_BUILD_DIR:-$root/build-san}"
seconds="${1:-60}"
targets=(fuzz_text_file fuzz_seek_file fuzz_word_count fuzz_phrase_count fuzz_concordance
         fuzz_replace_in_line fuzz_letter_count fuzz_html_text fuzz_zip_documents fuzz_zip_layout)

"$root/scripts/sanitize.sh" "$build_dir" build
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
summary=()
for target in "${targets[@]}"; do
  found="$build_dir/fuzz/found/$target"
  log="$build_dir/fuzz/$target.log"
  mkdir -p "$found"
  echo "== $target, $seconds s"
  if ! "$build_dir/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$build_dir/fuzz/" \
      "$found" "$root/fuzz/corpus/$target" > "$log" 2>&1; then
    tail -40 "$log"
    echo "$target FAILED: see $log" >&2
    exit 1
  fi
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  speed=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$log")
  summary+=("$(printf '%-22s %10s executions %8s per second' "$target" "$runs" "$speed")")
done
echo
printf '%s\n' "${summary[@]}"
