/*
 * Splits a URL query into named values in two passes: the first groups the values under their
 * name, the second joins each group, so "?a=1&b=2;a=3" gives a = "1,3" and b = "2".
 */
#include "backend/UriExtensions.h"

#include <QRegularExpression>

namespace UriExtensions {

OrderedMap<QString, QString> GetQueryParameters(const QUrl& uri)
{
    return GetQueryParameters(uri.query(QUrl::FullyDecoded));
}

OrderedMap<QString, QString> GetQueryParameters(const QString& query)
{
    OrderedMap<QString, QStringList> grouped;
    QString trimmed = query;
    while (trimmed.startsWith('?'))
        trimmed.remove(0, 1);
    static const QRegularExpression separators("[&;]");
    for (const QString& piece : trimmed.split(separators, Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split('=', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        // A later "=" belongs to the value: "a=b=c" gives "b=c", while a bare "flag" gets an empty
        // value.
        const QString value = parts.size() == 1 ? QString("") : parts.mid(1).join('=');
        grouped[parts.first()].append(value);
    }
    OrderedMap<QString, QString> parameters;
    for (const auto& [name, values] : grouped)
        parameters.insert(name, values.join(','));
    return parameters;
}

} // namespace UriExtensions
