/*
 * Trims only spaces from both ends of typed text by moving two indexes inward, and accepts a name
 * only when every character is printable ASCII.
 */
#include "client/admin/TypedText.h"

namespace velmora::admin {

QString trimmedBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

bool isPlainAsciiName(const QString& name)
{
    for (const QChar ch : name)
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return false;
    return true;
}

} // namespace velmora::admin
