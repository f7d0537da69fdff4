/*
 * Filters `range` before appending: a plus a, b, b gives a, b, b.
 */
#include "foundation/ui/widgets/ListExtensions.h"

QStringList& ListExtensions::AddRangeUnique(QStringList& source, QStringList& range)
{
    range.removeIf([&](const QString& text) { return source.contains(text); });
    source.append(range);
    return source;
}
