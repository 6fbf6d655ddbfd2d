/*
 * Parses an optional sign followed by ASCII decimal digits, with no spaces, into a qint64, and
 * throws InvalidIntegerError on any other character or on overflow.
 */
#include "core/common/decimal_integer.h"

#include "core/common/command_error.h"

#include <limits>

qint64 ParseDecimalInteger(QStringView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    // An empty text or a lone sign has no digits.
    if (i == text.size())
        throw InvalidIntegerError(text.toString());

    // Accumulate as a negative number so that the minimum of qint64 fits too.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            throw InvalidIntegerError(text.toString());
        const int digit = c - u'0';
        // Checked before multiplying. "-9223372036854775809" fails at its last digit, 9:
        // (lowest+9)/10 truncates to -922337203685477579, and value, -922337203685477580, is below
        // it.
        if (value < (lowest + digit) / 10)
            throw InvalidIntegerError(text.toString());
        value = value * 10 - digit;
    }
    if (!negative) {
        // "9223372036854775808" reaches lowest, which has no positive counterpart.
        if (value == lowest)
            throw InvalidIntegerError(text.toString());
        value = -value;
    }
    return value;
}
