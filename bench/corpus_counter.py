#!/usr/bin/env python3
"""The corpus word list as a short Python program would make it, for bench/corpus_peers.sh.

usage: corpus_counter.py FOLDER

Reads every file of the folder in name order, counts its words with collections.Counter
(split at quenby-cli's word separators and digits, A to Z folded to one case) and writes,
most frequent first, each word of 2 to 50 characters with its frequency, per million, range,
range % and DP (the deviation of proportions over the files' own sizes), as
`quenby-cli corpus --no-file-columns` does.
"""
import collections
import os
import sys

SEPARATORS = b"\t\n\r \"#$%&'()*+,./:;<=>?[\\]^_`{|}0123456789"
SPLIT = bytes.maketrans(SEPARATORS, b"\n" * len(SEPARATORS))


def main():
    folder = sys.argv[1]
    files = []
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as text:
            words = [w for w in text.read().translate(SPLIT).lower().split(b"\n") if w]
        files.append((len(words), collections.Counter(words)))
    total = collections.Counter()
    for _, counts in files:
        total.update(counts)
    n_words = sum(size for size, _ in files)
    listed = {w: f for w, f in total.items() if 2 <= len(w.decode("utf-8", "replace")) <= 50}
    # DP = 1/2 (1 + sum over the files that hold the word of |v/f - s| - s).
    spread = dict.fromkeys(listed, 1.0)
    ranges = dict.fromkeys(listed, 0)
    for size, counts in files:
        share = size / n_words
        for word, v in counts.items():
            if word in listed:
                spread[word] += abs(v / listed[word] - share) - share
                ranges[word] += 1
    out = [b"Rank;Word;Frequency;Per million;Range;Range %;DP\r\n"]
    rows = sorted(listed.items(), key=lambda item: (-item[1], item[0]))
    for rank, (word, f) in enumerate(rows, 1):
        out.append(b"%d;%s;%d;%.2f;%d;%.2f;%.4f\r\n" % (
            rank, word, f, 1e6 * f / n_words, ranges[word], 100 * ranges[word] / len(files),
            max(0.0, spread[word] / 2)))
    sys.stdout.buffer.write(b"".join(out))


main()
