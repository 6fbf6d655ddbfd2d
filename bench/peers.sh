#!/usr/bin/env bash
# Times quenby-cli words against the tools a user would pick instead, on one text:
#   usage bench/peers.sh FILE [RUNS]     (RUNS: runs of each tool, the fastest counts; 3)
#
# Every tool splits the text at the same 32 separators (the word separators of the program:
# tab, line feed, carriage return, space and " # $ % & ' ( ) * + , . / : ; < = > ? [ \ ] ^ _ `
# { | }), folds A to Z to one case and counts every word; quenby-cli runs with
# --no-length-filter --keep-numbers so that it does the same. wc -w only scans (words between
# blanks), as a reference point. On ASCII text the script checks that the 20 most frequent
# words and their counts agree with those of the tr | sort | uniq -c pipeline.
# The tools come from the project's setup: scripts/install-deps.sh --bench.
set -euo pipefail

file="${1:?usage: bench/peers.sh FILE [RUNS]}"
runs="${2:-3}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cli="${QUENBY_CLI:-$root/build/bin/quenby-cli}"
[ -r "$file" ] || { echo "cannot read $file" >&2; exit 2; }
[ -x "$cli" ] || { echo "$cli is missing: build first (make build)" >&2; exit 2; }
"$root/scripts/install-deps.sh" --bench

export LC_ALL=C
python=/usr/bin/python3
[ -x "$python" ] || python=python3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The separators as tr octal ranges; the awk and Python programs spell them out.
tr_separators='\011\012\015\040\042-\054\056\057\072-\077\133-\140\173-\175'
cat > "$work/count.awk" <<'AWK'
BEGIN { FS = "[]\t\n\r \"#$%&'()*+,./:;<=>?[\\\\^_`{|}]+" }
{ $0 = tolower($0); for (i = 1; i <= NF; i++) if ($i != "") n[$i]++ }
END { for (w in n) print n[w], w }
AWK
cat > "$work/count.py" <<'PY'
import collections, sys
separators = b"\t\n\r \"#$%&'()*+,./:;<=>?[\\]^_`{|}"
with open(sys.argv[1], "rb") as text:
    data = text.read().translate(bytes.maketrans(separators, b"\n" * len(separators))).lower()
counts = collections.Counter(w for w in data.split(b"\n") if w)
sys.stdout.buffer.write(b"".join(b"%d %s\n" % (n, w) for w, n in counts.most_common()))
PY

tools=(quenby-cli wc pipeline mawk python)
# The command line of each tool, in tool_command.
set_tool_command() {
  case "$1" in
    quenby-cli) tool_command=("$cli" words --no-length-filter --keep-numbers --format tsv "$file") ;;
    wc) tool_command=(wc -w "$file") ;;
    pipeline) tool_command=(sh -c 'tr -s "$1" "\n" < "$2" | tr A-Z a-z | sort | uniq -c | sort -rn'
                            sh "$tr_separators" "$file") ;;
    mawk) tool_command=(mawk -f "$work/count.awk" "$file") ;;
    python) tool_command=("$python" "$work/count.py" "$file") ;;
  esac
}

# The fastest of the runs: seconds, processor seconds (user and system) of that run and peak
# resident memory in KiB; the output is kept.
measure() {
  local tool="$1" best_s="" best_cpu="" best_kb=""
  for ((run = 0; run < runs; run++)); do
    # GNU time's peak is that of the largest process (of a pipeline, its largest stage).
    set_tool_command "$tool"
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${tool_command[@]}" > "$work/$tool.out"
    read -r s user system kb < "$work/time"
    if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then
      best_s="$s"
      best_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
    fi
    if [ -z "$best_kb" ] || [ "$kb" -gt "$best_kb" ]; then best_kb="$kb"; fi
  done
  echo "$best_s $best_cpu $best_kb"
}

# "count word" lines, most frequent first, ties by word: the first 20.
top20() {
  case "$1" in
    quenby-cli) tail -n +2 "$work/quenby-cli.out" | tr -d '\r' \
                  | awk -F '\t' '{ print $2, tolower($1) }' ;;
    *) awk '{ print $1, $2 }' "$work/$1.out" ;;
  esac | sort -k1,1nr -k2,2 | awk 'NR <= 20'
}

size=$(stat -c %s "$file")
cat "$file" > /dev/null # from the page cache, as every tool reads it
echo "$file: $size bytes, $(nproc) cores, fastest of $runs runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %9s %9s %11s %9s\n' tool seconds "cpu s" "peak MiB" "vs quenby"
declare -A seconds
for tool in "${tools[@]}"; do
  read -r s cpu kb < <(measure "$tool")
  seconds[$tool]="$s"
  printf '%-12s %9.2f %9.2f %11.1f %9s\n' "$tool" "$s" "$cpu" \
    "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" \
    "$(awk -v a="$s" -v b="${seconds[quenby-cli]}" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')"
done
echo "(vs quenby: the tool's time over quenby-cli's, above 1 means quenby-cli is faster;"
echo " cpu s: user and system time of that run, all threads; on a busy machine the wall-clock"
echo " times of the two-thread quenby-cli suffer most)"

if LC_ALL=C grep -q -P '[\x80-\xFF]' "$file"; then
  echo "not ASCII: the top 20 are not compared (the tools fold and split non-ASCII differently)"
  exit 0
fi
top20 pipeline > "$work/expected"
status=0
for tool in quenby-cli mawk python; do
  if top20 "$tool" | diff -q "$work/expected" - > /dev/null; then
    echo "top 20 of $tool: same words and counts as the pipeline"
  else
    echo "top 20 of $tool differ from the pipeline's:" >&2
    top20 "$tool" | diff "$work/expected" - >&2 || true
    status=1
  fi
done
exit $status
