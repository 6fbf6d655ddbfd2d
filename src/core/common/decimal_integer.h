#pragma once

#include <QStringView>

// Reads a whole number written in decimal: an optional sign and at least one ASCII digit,
// nothing else (no blanks, no grouping). Throws InvalidIntegerError for any other text and
// for a value outside the range of qint64.
qint64 ParseDecimalInteger(QStringView text);
