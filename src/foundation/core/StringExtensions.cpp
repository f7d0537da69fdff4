/*
 * Builds on QUrl to encode text and to test for web addresses.
 */
#include "foundation/core/StringExtensions.h"

#include <QUrl>

QString StringExtensions::Escape(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool StringExtensions::IsValidUri(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    return url.scheme() == "http" || url.scheme() == "https";
}
