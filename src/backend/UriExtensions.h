#pragma once

#include "engine/core/OrderedMap.h"

#include <QString>
#include <QUrl>

namespace UriExtensions {

/// The query's parameters by name, in order of first appearance; a name given more than once has its values joined
/// with ",". A piece with no name (such as a lone "=") is skipped.
OrderedMap<QString, QString> GetQueryParameters(const QUrl& uri);
OrderedMap<QString, QString> GetQueryParameters(const QString& query);

} // namespace UriExtensions
