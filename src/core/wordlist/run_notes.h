#pragma once

// What a word list run tells the user besides its rows: the entries of its list that can never
// match, and why it listed nothing. The window shows them and quenby-cli prints them on standard
// error, in the same words.

#include <QString>
#include <QStringList>

#include <optional>

class ByteWordTally;
class WordListRun;

// The entries of the run's list (the seek items of a seek-list run, the stop words of an "All
// words" run) that can never equal a word the run finds, because they hold what divides words:
// a separator of the run (a space, a comma, a tab, a digit where numbers are ignored) or, with
// Unicode words, anything that makes them more or less than one word. Empty entries are left
// alone. In list order, each named once.
QStringList UnmatchableEntries(const WordListRun &run);

// The warning that names them, or nothing when there are none: «the list's entry "the, and, of"
// holds separators and can never match a word; write one word a line». Several are named up to
// three, then counted.
std::optional<QString> UnmatchableEntriesWarning(const WordListRun &run);

// Why a run that counted its whole text (tally: every word it found, unfiltered) listed no row:
// "No word passed the filters: " and the filter that left the last words out ("the longest word
// has 59 characters; the length filter keeps 2 to 50"), with what to tick where Unicode words
// would find the words of a text written without spaces; for a seek-list run, that none of its
// entries occurs. Nothing when the run lists a row.
std::optional<QString> NothingListedReason(const WordListRun &run, const ByteWordTally &tally);
