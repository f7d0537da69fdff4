/*
 * Parses server text into a name and leaves the fallback for an absent suffix to the constructor.
 */
#include "backend/statistics/StatisticName.h"

#include <QStringList>

namespace CorvaneApi {

StatisticName::StatisticName(QString prefix, const QString& suffix)
    : Prefix(std::move(prefix)), Suffix(suffix.isEmpty() ? QStringLiteral("default") : suffix)
{
}

StatisticName StatisticName::FromName(const QString& text)
{
    const QStringList parts = text.split(':');
    // "kills:solo" gives both parts; "kills" and "a:b:c" pass a null suffix, so the latter becomes
    // "a:default".
    return StatisticName(parts.first(), parts.size() == 2 ? parts[1] : QString());
}

int StatisticName::GetHashCode() const
{
    const auto hashOf = [](const QString& text) { return text.isNull() ? 0u : uint(::qHash(text)); };
    return int((hashOf(Prefix) * 397u) ^ hashOf(Suffix));
}

} // namespace CorvaneApi
