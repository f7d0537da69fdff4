#pragma once

#include "engine/core/Json.h"
#include "foundation/core/SerializableDateTime.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Economy {

/// A one-off gift for a season or an occasion, granted once per id while the server clock lies in its window.
struct SeasonalRewardBundle {
    QString BundleID;
    QString BundleTitleKey;
    QString BundleDescKey;
    bool BundleEnabled = true;
    QList<Global::EventReward> Rewards;
    std::shared_ptr<SerializableDateTime> AvailableFromDate;
    std::shared_ptr<SerializableDateTime> AvailableToDate;

    void Members(JsonMembers& member)
    {
        member("BundleID", BundleID);
        member("BundleTitleKey", BundleTitleKey);
        member("BundleDescKey", BundleDescKey);
        member("BundleEnabled", BundleEnabled);
        member("Rewards", Rewards);
        member("AvailableFromDate", AvailableFromDate);
        member("AvailableToDate", AvailableToDate);
    }
};

/// The bundles: the shipped list (content/properties/SeasonalRewardBundles.json) until the server's arrives.
struct SeasonalRewardTable {
    /// The server's list is ignored and this one stays.
    bool UseLocalData = false;
    QList<SeasonalRewardBundle> SeasonalRewardBundles;
    QString ExportData;

    static SeasonalRewardTable BuiltIn();
    /// Takes the server's list unless UseLocalData; none (missing or unreadable) keeps the current one.
    void ImportTable(const std::optional<QList<SeasonalRewardBundle>>& list);
    void ExportTable();
};

} // namespace Economy
