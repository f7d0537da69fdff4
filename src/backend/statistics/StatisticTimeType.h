#pragma once

#include "backend/EnumUtils.h"

#include <QList>
#include <utility>

namespace CorvaneApi {

/// Which clock the server cuts periods by: UTC, the time zone the player first had, or the current one.
enum class StatisticTimeType : qint32 { Utc = 0, StickyLocal = 1, CurrentLocal = 2 };

} // namespace CorvaneApi

template <>
struct EnumUtils::Ids<CorvaneApi::StatisticTimeType> {
    static QList<std::pair<CorvaneApi::StatisticTimeType, QString>> Table()
    {
        using enum CorvaneApi::StatisticTimeType;
        return {{Utc, "utc"}, {StickyLocal, "sticky_local"}, {CurrentLocal, "current_local"}};
    }
};
