/*
 * Gives the caption for a count, singular only for exactly one.
 */
#include "gui/kit/occurrence_text.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString OccurrenceCountText(qint64 count)
{
    return count == 1 ? u"1 occurrence"_s : QLocale().toString(count) + u" occurrences"_s;
}
