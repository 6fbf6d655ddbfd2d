#pragma once

#include <QString>

// "1 occurrence", or the count in the user's locale followed by "occurrences" ("0 occurrences",
// "1,234 occurrences").
QString OccurrenceCountText(qint64 count);
