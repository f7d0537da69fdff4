#pragma once

#include "connector/IPersistence.h"
#include "crosspromo/CampaignData.h"
#include "foundation/core/IDateTime.h"

#include <memory>
#include <optional>

namespace CrossPromo {

struct PlacementStatistics {
    qint32 _unitType = 0;
    QString _placementId;
    DateTime _lastShown;
    qint32 _impressions = 0;
    void Members(JsonMembers& m)
    {
        m("_unitType", _unitType);
        m("_placementId", _placementId);
        m("_lastShown", _lastShown);
        m("_impressions", _impressions);
    }
};

struct CampaignStatistics {
    QString UniqueId; // not stored: the key it is stored under
    OrderedMap<QString, qint32> _gameImpressions;
    QList<PlacementStatistics> _placements;
    DateTime _endTimeUtc;
    void Members(JsonMembers& m)
    {
        m("_gameImpressions", _gameImpressions);
        m("_placements", _placements);
        m("_endTimeUtc", _endTimeUtc);
    }
    qint32& Impressions(const GameId& game);
};

/// What this device has shown, per campaign, as it is stored.
struct CrossPromoStatistics {
    OrderedMap<QString, CampaignStatistics> _campaigns;
    void Members(JsonMembers& m) { m("_campaigns", _campaigns); }

    /// Drops campaigns that have ended, then gives the campaign's own entry, made when missing.
    CampaignStatistics& GetOrCreateCampaign(const CampaignData& campaign, DateTime now);
    /// Every promoted game of the campaign has a count, 0 when it was never shown.
    CampaignStatistics& GetOrCreateGamesImpressions(const CampaignData& campaign, DateTime now);
    QList<PlacementStatistics>& GetPlacementsStatistics(const CampaignData& campaign, DateTime now);
    PlacementStatistics* TryGetPlacementStatistics(const CampaignData& campaign, UnitType type,
                                                   const QString& placementId, DateTime now);
};

/// Decides whether a placement of the current campaign may show now and which game it shows, and keeps what was
/// shown in an encrypted store so that pacing and capping outlive the run.
class CrossPromoModel {
public:
    /// The store at the profile's `persistencePath`, under the connector's key.
    void Init(const QString& persistencePath);
    void Init(std::shared_ptr<IDateTime> dateTime, std::shared_ptr<IPersistence> persistence);

    const std::optional<CampaignData>& Campaign() const { return _campaign; }
    void SetCampaign(std::optional<CampaignData> campaign) { _campaign = std::move(campaign); }

    PlacementResult GetPlacementStatusAndAssets(UnitType type, const QString& placementId, const Locale& locale);
    void UpdateShown(const GameId& game, UnitType type, const QString& placementId, const Locale& locale);
    /// The creative and overlay pictures of those placements in that language or the default one.
    QStringList GetAssetsUrlsForPlacements(const QStringList& placementIds, const Locale& locale) const;

    const CrossPromoStatistics& Statistics() const { return *_statistics; }

private:
    bool IsPaced(const PlacementData& placement, DateTime now);
    bool IsCapped(const PlacementData& placement, DateTime now);
    GameId GetNextGameIdForPlacement(UnitType type, const QString& placementId, const Locale& locale, DateTime now);
    /// One more impression of the placement now, or none with `resetImpressions`; the statistics are written.
    void AddOrUpdatePlacementStatistics(const PlacementData& placement, bool resetImpressions, DateTime now);
    void Save();

    std::shared_ptr<IDateTime> _clock;
    std::shared_ptr<IPersistence> _persistence;
    std::shared_ptr<CrossPromoStatistics> _statistics = std::make_shared<CrossPromoStatistics>();
    std::optional<CampaignData> _campaign;
};

} // namespace CrossPromo
