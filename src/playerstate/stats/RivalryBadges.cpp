/*
 * Works out which rivalry badge level a value has reached and which pictures and title go with it.
 * Shipped builds the set from two resource tables, one for the pictures and one for the
 * thresholds, and the lookup then reads only those lists.
 */
#include "playerstate/stats/RivalryBadges.h"

#include "engine/core/Files.h"
#include "engine/core/Texts.h"

namespace {

/// The badges' pictures, per level.
struct ShippedBadges {
    QList<RivalryBadgeSprites> WinaroBadgeSprites;
    QList<RivalryBadgeSprites> LettaroBadgeSprites;
    QList<RivalryBadgeSprites> ScoraroBadgeSprites;

    void Members(JsonMembers& member)
    {
        member("WinaroBadgeSprites", WinaroBadgeSprites);
        member("LettaroBadgeSprites", LettaroBadgeSprites);
        member("ScoraroBadgeSprites", ScoraroBadgeSprites);
    }
};

} // namespace

RivalryBadges RivalryBadges::Shipped()
{
    const auto shipped = Resources::Table<ShippedBadges>("game/RivalryBadges");
    RivalryBadges badges;
    badges.Import(Resources::Table<RivalryBadgeThresholds>("properties/RivalryBadgeSettings"));
    badges.WinaroBadgeSprites = shipped.WinaroBadgeSprites;
    badges.LettaroBadgeSprites = shipped.LettaroBadgeSprites;
    badges.ScoraroBadgeSprites = shipped.ScoraroBadgeSprites;
    return badges;
}

// Any type other than Winaro and Lettaro is treated as Scoraro.
RivalryBadgeInfo RivalryBadges::GetCurrentRivalryBadgeInfo(RivalryBadgeType type, int currentValue) const
{
    RivalryBadgeInfo info;
    info.CurrentValue = currentValue;
    const QList<int>& thresholds = type == RivalryBadgeType::Winaro    ? WinaroBadgeThresholds
                                   : type == RivalryBadgeType::Lettaro ? LettaroBadgeThresholds
                                                                       : ScoraroBadgeThresholds;
    const QList<RivalryBadgeSprites>& sprites = type == RivalryBadgeType::Winaro    ? WinaroBadgeSprites
                                                : type == RivalryBadgeType::Lettaro ? LettaroBadgeSprites
                                                                                    : ScoraroBadgeSprites;
    info.BadgeName = Translate(type == RivalryBadgeType::Winaro    ? "stats_rivalry_winaro_badge_title"
                               : type == RivalryBadgeType::Lettaro ? "stats_rivalry_lettaro_badge_title"
                                                                   : "stats_rivalry_scoraro_badge_title");
    info.MaxLevel = int(thresholds.size()) - 1;
    // Thresholds must ascend, since the loop stops at the first one not reached. The threshold is
    // noted before the test, so it ends as the next goal: with 5, 10 and 20, a value of 12 gives
    // level 2 and threshold 20.
    for (int index = 0; index <= info.MaxLevel; ++index) {
        info.CurrentThreshold = thresholds[index];
        if (currentValue < thresholds[index])
            break;
        info.CurrentLevel = index + 1;
    }
    // Pictures are indexed by level, and a level past the end of the list takes the last picture.
    if (!sprites.isEmpty())
        info.Sprites = sprites[std::min(info.CurrentLevel, int(sprites.size()) - 1)];
    return info;
}

void RivalryBadges::Import(const RivalryBadgeThresholds& thresholds)
{
    // With local data in use, the incoming thresholds are ignored and ExportData stays as it was.
    if (UseLocalData)
        return;
    ExportData = QString::fromUtf8(ToJson(thresholds, JsonFlag::Indented));
    WinaroBadgeThresholds = thresholds.WinaroBadgeThresholds;
    LettaroBadgeThresholds = thresholds.LettaroBadgeThresholds;
    ScoraroBadgeThresholds = thresholds.ScoraroBadgeThresholds;
}

void RivalryBadges::Export()
{
    // The braces fill the record by position and the lists share one type, so a swapped order
    // would compile and export thresholds under the wrong badge.
    ExportData = QString::fromUtf8(
        ToJson(RivalryBadgeThresholds{WinaroBadgeThresholds, LettaroBadgeThresholds, ScoraroBadgeThresholds},
               JsonFlag::Indented));
}
