#include "core/documents/line_end_hyphens.h"

#include "core/wordlist/word_extraction.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace {

bool IsWordCharacter(QChar c)
{
    return c != JoinedHyphenMark && !WordSeparators.contains(c.unicode()) && !c.isSpace();
}

// A mark and the pieces of the word around it.
struct Split
{
    qsizetype mark;
    QString joined;     // case-folded
    QString hyphenated; // case-folded
    bool betweenLetters;
};

} // namespace

QString ResolveLineEndHyphens(QString text)
{
    if (!text.contains(JoinedHyphenMark))
        return text;

    // The splits, and the forms to count.
    std::vector<Split> splits;
    QHash<QString, qsizetype> counts;
    QSet<qsizetype> lengths; // of the forms as written: only words of these lengths are looked up
    const QStringView view(text);
    for (qsizetype mark = view.indexOf(JoinedHyphenMark); mark >= 0;
         mark = view.indexOf(JoinedHyphenMark, mark + 1)) {
        qsizetype start = mark;
        while (start > 0 && IsWordCharacter(view[start - 1]))
            --start;
        qsizetype end = mark + 1;
        while (end < view.size() && IsWordCharacter(view[end]))
            ++end;
        // A dash at a line end, or a hyphen beside another, splits no word.
        if (start == mark || end == mark + 1 || view[mark - 1] == u'-' || view[mark + 1] == u'-') {
            splits.push_back({mark, {}, {}, false});
            continue;
        }
        const QStringView left = view.sliced(start, mark - start);
        const QStringView right = view.sliced(mark + 1, end - mark - 1);
        Split split{mark, (left.toString() + right.toString()).toCaseFolded(),
                    (left.toString() + u'-' + right.toString()).toCaseFolded(),
                    left.back().isLetter() && right.front().isLetter()};
        lengths.insert(left.size() + right.size());
        lengths.insert(left.size() + 1 + right.size());
        counts.insert(split.joined, 0);
        counts.insert(split.hyphenated, 0);
        splits.push_back(std::move(split));
    }

    // Count the forms among the words without a mark: those the document writes whole.
    qsizetype start = 0;
    bool marked = false;
    for (qsizetype i = 0; i <= view.size(); ++i) {
        if (i < view.size() && (IsWordCharacter(view[i]) || view[i] == JoinedHyphenMark)) {
            marked = marked || view[i] == JoinedHyphenMark;
            continue;
        }
        if (i > start && !marked && lengths.contains(i - start)) {
            const auto found = counts.find(view.sliced(start, i - start).toString().toCaseFolded());
            if (found != counts.end())
                ++*found;
        }
        start = i + 1;
        marked = false;
    }

    // Settle the marks in one pass.
    QString settled;
    settled.reserve(text.size());
    qsizetype from = 0;
    for (const Split &split : splits) {
        settled += view.sliced(from, split.mark - from);
        bool hyphen = false;
        if (!split.joined.isEmpty()) {
            const qsizetype joined = counts.value(split.joined);
            const qsizetype hyphenated = counts.value(split.hyphenated);
            hyphen = hyphenated == joined ? !split.betweenLetters : hyphenated > joined;
        }
        if (hyphen)
            settled += u'-';
        from = split.mark + 1;
    }
    settled += view.sliced(from);
    return settled;
}
