#include "cli/cli_request.h"

using namespace Qt::StringLiterals;

QString CliUsageText()
{
    return uR"(Usage: quenby-cli COMMAND [OPTIONS] [FILE ...]
Word and letter statistics of a text, as the Quenby window computes them.

The FILEs are read as the window's "Open" reads a text file and joined in order, each
ended by a line break. No FILE, or "-", reads standard input. A LIST is a "*.seek"
file; one not found as given is looked up among the sample lists installed with
Quenby, by name with or without ".seek" (english-function-words).

Commands:
  words [OPTIONS] [FILE ...]    the word list, most frequent word first
      --min N               ignore words with less than N characters (default 2)
      --max N               ignore words with more than N characters (default 50)
      --exact N             list only words of exactly N characters
      --no-length-filter    list words of any length
      --keep-numbers        count numbers too (by default digits separate words)
      --vowels              ignore words without a, e, i, o, u or y
      --stop LIST           leave out the words of this list (letter case ignored); with
                            phrases, the phrases that begin or end with one; may be
                            given more than once
      --case ascii|unicode|exact
                            which spellings are one word: A to Z merged (default),
                            merged in every alphabet, or every spelling apart
      --phrase-words N      list phrases of N words (2 to 5) instead of words
                            (default 1); the length and vowel filters apply to words
      --min-frequency N     leave out the rows less frequent than N (default 1)
      --unicode-words       find words by Unicode's word boundaries, in every script:
                            "don't" and "3.14" are one word, "world!" is "world",
                            Chinese, Japanese and Thai fall into their words; with
                            --keep-numbers off, words without a letter are left out
      --seek LIST           list only the words of this seek list (no filters apply;
                            --unicode-words does)
      --format txt|csv|tsv  txt as "Save TXT" (default), csv as "Save CSV",
                            tsv as "Copy to Clip"
      --locale NAME         locale of the share's decimal separator and of the
                            order of words (default: the system's)
  kwic WORD [OPTIONS] [FILE ...]
                            every occurrence of WORD (a word or a phrase) with its
                            line number and context, as the concordance's "Save"
                            writes them; WORD is found as a words run with the same
                            options counts it (the options of words apply)
      --width N             characters of context on each side (20 to 200, default 50)
      --sort ORDER          position (text order, default), or by the first, second or
                            third word to the left (L1, L2, L3) or right (R1, R2, R3)
      --format txt|csv      txt: fields joined by a tab (default); csv: by semicolons
  letters [OPTIONS] [FILE ...]  the letter frequency lines, as "Save List as" writes them
      --classes LIST        the classes to count, separated by commas: letters, digits,
                            at, spaces, comma, or a punctuation class by one of its
                            characters (default: letters)
      --all                 every class
  replace WORD REPLACEMENT [FILE]
                            the text with the whole-word occurrences of WORD replaced,
                            as "Search and Replace" rebuilds it

Options of every command:
  --output FILE             write to FILE instead of standard output; the file is
                            replaced only once the whole result is written
  -h, --help                show this help
      --version             show the version

Exit status: 0 on success, 1 on a usage error, 2 when an input or output fails.
)"_s;
}
