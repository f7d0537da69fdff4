#pragma once

#include "backend/happenings/HappeningData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Faults.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/core/GameId.h"
#include "foundation/core/Locale.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

namespace CrossPromo {

/// Thrown when a happening cannot become a campaign: the wrong kind, unreadable JSON or a key given twice.
class CampaignError : public Exception {
public:
    using Exception::Exception;
};

enum class UnitType { Interstitial = 0, Banner = 1, Grid = 2 };
QString UnitTypeName(UnitType type);

enum class CappingTimeUnit { Hour = 0, Day = 1 };

struct CappingData {
    bool IsActive = false;
    quint16 Impressions = 0;
    CappingTimeUnit TimeUnit = CappingTimeUnit::Hour;
    QString ToString() const;
};

struct PacingData {
    bool IsActive = false;
    quint16 Minutes = 0;
    QString ToString() const;
};

struct PlacementData {
    UnitType Type = UnitType::Interstitial;
    QString PlacementId;
    bool IsActive = false;
    CappingData Capping;
    PacingData Pacing;
    QString ToString() const;
};

/// One language's pictures and texts of a promoted game.
struct AssetData {
    Locale AssetLocale;
    std::optional<QString> OverlayImageUrl;
    std::optional<QString> CreativeImageUrl;
    std::optional<QString> TitleText;
    std::optional<QString> DescriptionText;
    std::optional<QString> CtaText;
    bool IsDefault() const { return AssetLocale == Locale::Default; }
};

using AssetPredicate = std::function<bool(const AssetData&)>;

enum class PlacementStatus { Unknown = 0, NotActive = 1, Capped = 2, Paced = 3, Ready = 4 };
QString PlacementStatusName(PlacementStatus status);

/// Whether a placement may show, the game it would show and that game's pictures and texts.
using PlacementResult = std::tuple<PlacementStatus, GameId, std::optional<AssetData>>;

namespace AssetDataExtensions {
inline PlacementResult WithPlacementStatus(std::optional<AssetData> asset, PlacementStatus status, GameId gameId)
{
    return {status, std::move(gameId), std::move(asset)};
}
} // namespace AssetDataExtensions

struct CreativeData {
    QStringList PlacementIds;
    QString AttributionUrl;
    OrderedMap<Locale, AssetData> Assets;

    QList<AssetData> FindAssets(const AssetPredicate& predicate) const;
    bool HasAsset(const Locale& locale) const { return Assets.contains(locale); }
    std::optional<AssetData> GetAsset(const Locale& locale) const;
};

struct GameCreativeData {
    GameId Game = GameId::Unknown();
    OrderedMap<UnitType, CreativeData> Creatives;

    QStringList GetEligiblePlacements(UnitType type) const;
    /// The placements of every creative, in creative order.
    QStringList GetAllEligiblePlacements() const;
    QList<AssetData> FindAssets(UnitType type, const AssetPredicate& predicate) const;
    bool HasAsset(UnitType type, const Locale& locale) const { return TryGetAsset(type, locale).has_value(); }
    std::optional<AssetData> TryGetAsset(UnitType type, const Locale& locale) const;
    std::optional<QString> GetUserAttributionUrl(UnitType type) const;
};

/// One campaign, built whole from its happening each time the list comes, and read only afterwards.
class CampaignData {
public:
    /// Throws CampaignError for a happening that is not a cross-promotion, whose JSON cannot be read or that names
    /// a game, a placement or a language twice.
    explicit CampaignData(const CorvaneApi::Happenings::HappeningData& happening);

    DateTime EndTimeUtc;
    QString UniqueId;
    QString Name;
    /// Promoted game and its priority, in an order drawn at random once: the tie-break order.
    QList<std::pair<GameId, float>> CrossPromoteTo;
    OrderedMap<UnitType, OrderedMap<QString, PlacementData>> UnitTypeToPlacements;
    OrderedMap<GameId, GameCreativeData> GameCreatives;

    bool HasFinished() const;
    std::optional<PlacementData> GetPlacement(UnitType type, const QString& placementId) const;
    QList<PlacementData> FindPlacements(UnitType type,
                                        const std::function<bool(const PlacementData&)>& predicate) const;
    QList<GameId> GetGameIdsForPlacement(UnitType type, const QString& placementId) const;
    /// The matching assets of every game, in campaign order, whose creative of the type lists one of the placements.
    QList<AssetData> FindAssets(UnitType type, const QStringList& placementIds, const AssetPredicate& predicate) const;
    QList<AssetData> FindAssets(const GameId& game, UnitType type, const QStringList& placementIds,
                                const AssetPredicate& predicate) const;
    bool HasAsset(const GameId& game, UnitType type, const Locale& locale) const;
    std::optional<AssetData> GetAsset(const GameId& game, UnitType type, const Locale& locale) const;
    std::optional<QString> GetUserAttributionUrl(const GameId& game, UnitType type) const;
};

/// The first running cross-promotion happening, highest priority first (the list is sorted in place). One that
/// cannot become a campaign is passed over; `skipped` is told each.
std::optional<CampaignData> ChooseCurrentCampaign(QList<CorvaneApi::Happenings::HappeningData>& happenings,
                                                  const std::function<void(const QString&)>& skipped = {});

} // namespace CrossPromo
