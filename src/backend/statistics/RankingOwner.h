#pragma once

#include "backend/statistics/StatisticOwner.h"

namespace CorvaneApi {

/// Whose rating a ranking read asks for; sent as the owner type and id.
class RankingOwner : public StatisticOwner {
public:
    using StatisticOwner::StatisticOwner;

    static RankingOwner FromUserId(qint64 userId) { return RankingOwner("user", QString::number(userId)); }
};

} // namespace CorvaneApi
