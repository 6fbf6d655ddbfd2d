#pragma once

#include <QCollator>
#include <QString>

#include <vector>

// The sort keys of the texts under the collation, in the texts' order. A long list is keyed in
// parts at the same time, each part with a collator of its own made with the same settings: a
// collator is never used by two threads at once.
std::vector<QCollatorSortKey> CollationSortKeys(const std::vector<const QString *> &texts,
                                                const QCollator &collation);
