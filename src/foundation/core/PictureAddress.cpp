/*
 * Shortens picture addresses under the server's folder to relative ones and expands them again; an
 * address that does not fit is returned unchanged.
 */
#include "foundation/core/PictureAddress.h"

#include <QUrl>

namespace PictureAddress {

QString Relative(const QString& address, const QString& server)
{
    const QUrl url(address);
    const QUrl base(server);
    if (url.isRelative() || !base.isValid() || base.isRelative())
        return address;
    QString basePath = base.path();
    if (!basePath.endsWith('/'))
        basePath += '/';
    // The closing slash keeps "/pics2/a.png" from matching "/pics". The folder itself is kept
    // whole, as its relative form would be empty.
    if (url.scheme() != base.scheme() || url.host().compare(base.host(), Qt::CaseInsensitive) != 0 ||
        !url.path().startsWith(basePath) || url.path().size() == basePath.size())
        return address;
    QString relative = url.path().mid(basePath.size());
    if (url.hasQuery())
        relative += '?' + url.query(QUrl::FullyEncoded);
    return relative;
}

QString Resolved(const QString& address, const QString& server)
{
    const QUrl url(address);
    // Without a closing slash, resolving "a.png" would replace the last part of the server's path.
    const QUrl base(server.endsWith('/') ? server : server + '/');
    if (address.isEmpty() || !url.isRelative() || server.isEmpty() || base.isRelative())
        return address;
    return base.resolved(url).toString();
}

} // namespace PictureAddress
