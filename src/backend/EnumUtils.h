#pragma once

#include "engine/core/Faults.h"

#include <QHash>
#include <QString>

#include <typeindex>
#include <utility>

/// Text ids of enumeration members, as the server names them. An enumeration gives its ids by specialising
/// EnumUtils::Ids<E> with a static `Table()` of (member, text) pairs.
namespace EnumUtils {

template <class E>
struct Ids;

/// Every enumeration's map from member to text, built once on first use.
inline QHash<std::type_index, QHash<qint64, QString>>& IdCache()
{
    static QHash<std::type_index, QHash<qint64, QString>> cache;
    return cache;
}

/// Throws Exception for a member without an id.
template <class E>
QString GetId(E member)
{
    auto& cache = IdCache();
    const std::type_index type = typeid(E);
    if (!cache.contains(type)) {
        QHash<qint64, QString> ids;
        for (const auto& [value, text] : Ids<E>::Table())
            ids.insert(qint64(value), text);
        cache.insert(type, ids);
    }
    const auto& ids = cache[type];
    const auto found = ids.find(qint64(member));
    if (found == ids.end())
        throw Exception(QString("The member %1 has no id").arg(qint64(member)));
    return *found;
}

} // namespace EnumUtils
