#pragma once

#include "engine/core/Json.h"

#include <QList>
#include <QString>

enum class RivalryBadgeType { Winaro = 0, Lettaro = 1, Scoraro = 2 };

/// The pictures of one badge level.
struct RivalryBadgeSprites {
    QString RivalryBadgeSmall;
    QString RivalryBadgeLarge;

    void Members(JsonMembers& member)
    {
        member("RivalryBadgeSmall", RivalryBadgeSmall);
        member("RivalryBadgeLarge", RivalryBadgeLarge);
    }
};

/// The values at which each badge's levels 1, 2, ... are reached, as the server sends them.
struct RivalryBadgeThresholds {
    QList<int> WinaroBadgeThresholds;
    QList<int> LettaroBadgeThresholds;
    QList<int> ScoraroBadgeThresholds;

    bool operator==(const RivalryBadgeThresholds&) const = default;
    void Members(JsonMembers& member)
    {
        member("WinaroBadgeThresholds", WinaroBadgeThresholds);
        member("LettaroBadgeThresholds", LettaroBadgeThresholds);
        member("ScoraroBadgeThresholds", ScoraroBadgeThresholds);
    }
};

/// Where a rivalry stands on one badge.
struct RivalryBadgeInfo {
    int CurrentLevel = 0;
    int MaxLevel = 0;
    int CurrentValue = 0;
    /// The next threshold to reach, or the last one once all are reached.
    int CurrentThreshold = 0;
    /// None when the badge has no pictures.
    std::optional<RivalryBadgeSprites> Sprites;
    QString BadgeName;

    bool BadgeMaxed() const { return CurrentLevel >= MaxLevel && CurrentValue >= CurrentThreshold; }
};

/// The three rivalry badges: wins, Lettaros and total score against one rival.
class RivalryBadges {
public:
    /// The badges as the game ships them: content/properties/RivalryBadgeSettings.json, with their pictures.
    static RivalryBadges Shipped();

    /// Keeps the shipped thresholds and ignores the server's.
    bool UseLocalData = false;
    QList<int> WinaroBadgeThresholds;
    QList<int> LettaroBadgeThresholds;
    QList<int> ScoraroBadgeThresholds;
    QList<RivalryBadgeSprites> WinaroBadgeSprites;
    QList<RivalryBadgeSprites> LettaroBadgeSprites;
    QList<RivalryBadgeSprites> ScoraroBadgeSprites;
    QString ExportData;

    RivalryBadgeInfo GetCurrentRivalryBadgeInfo(RivalryBadgeType type, int currentValue) const;
    void Import(const RivalryBadgeThresholds& thresholds);
    void Export();
};
