#!/usr/bin/env bash
# Times the corpus word list of a text cut into many files:
#   usage bench/corpus_peers.sh FILE [PIECES] [RUNS]   (PIECES: 30000 files; RUNS: 5)
#
# The text is cut at line ends into PIECES files, which joined again are the text. Three commands
# run in turn, RUNS times each (paired runs, the medians count):
#   corpus   quenby-cli corpus --no-file-columns on the folder of pieces
#   words    quenby-cli words on the whole text: the same word list without the spread
#   python   bench/corpus_counter.py: a collections.Counter per file, then the same columns
# For each: the median seconds, processor seconds and peak resident memory (GNU time), and the
# median of the ratios of each run to the words run beside it. The script checks that the
# corpus's words and frequencies are those of quenby-cli words.
set -euo pipefail

file="${1:?usage: bench/corpus_peers.sh FILE [PIECES] [RUNS]}"
pieces="${2:-30000}"
runs="${3:-5}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cli="${QUENBY_CLI:-$root/build/bin/quenby-cli}"
[ -r "$file" ] || { echo "cannot read $file" >&2; exit 2; }
[ -x "$cli" ] || { echo "$cli is missing: build first (make build)" >&2; exit 2; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3

export LC_ALL=C.UTF-8
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/pieces"
split -n "l/$pieces" -a 6 -d --additional-suffix=.txt "$file" "$work/pieces/part"

tools=(corpus words python)
set_tool_command() {
  case "$1" in
    corpus) tool_command=("$cli" corpus --no-file-columns --format tsv "$work/pieces") ;;
    words) tool_command=("$cli" words --format tsv "$file") ;;
    python) tool_command=("$python" "$root/bench/corpus_counter.py" "$work/pieces") ;;
  esac
}

# The Word and Frequency columns of both word lists agree.
"$cli" corpus --no-file-columns --format tsv "$work/pieces" | tail -n +2 | cut -f 2,3 > "$work/corpus.rows"
"$cli" words --format tsv "$file" | tail -n +2 | cut -f 1,2 > "$work/words.rows"
if ! cmp -s "$work/corpus.rows" "$work/words.rows"; then
  echo "the corpus's words and frequencies differ from quenby-cli words'" >&2
  exit 1
fi

cat "$work"/pieces/* "$file" > /dev/null # from the page cache, as every run reads them
for ((run = 0; run < runs; run++)); do
  for tool in "${tools[@]}"; do
    set_tool_command "$tool"
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${tool_command[@]}" > /dev/null
    read -r s user system kb < "$work/time"
    echo "$s $(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }') $kb" >> "$work/$tool.runs"
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "$file cut into $pieces files: $(stat -c %s "$file") bytes, $(nproc) cores, medians of $runs paired runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %9s %9s %11s %11s\n' tool seconds "cpu s" "peak MiB" "vs words"
for tool in "${tools[@]}"; do
  ratio=$(paste -d' ' "$work/$tool.runs" "$work/words.runs" | awk '{ print $1 / $4 }' | median)
  printf '%-8s %9.2f %9.2f %11.1f %10.2fx\n' "$tool" \
    "$(cut -d' ' -f1 "$work/$tool.runs" | median)" "$(cut -d' ' -f2 "$work/$tool.runs" | median)" \
    "$(cut -d' ' -f3 "$work/$tool.runs" | median | awk '{ print $1 / 1024 }')" "$ratio"
done
echo "(vs words: the median of each run's time over the words run beside it)"
