/*
 * Decides whether a placement of the current campaign may show and which game it gets, from
 * impression counts kept between sessions. GetPlacementStatusAndAssets checks pacing, then
 * capping, then picks a game; UpdateShown records a show, which shifts the next decisions. Counts
 * are held per campaign, by placement and by game, and those of ended campaigns are dropped on
 * lookup. Init must come first, since the clock and the statistics are used without a null check.
 */
#include "crosspromo/CrossPromoModel.h"

#include "backend/CorvaneConfig.h"
#include "connector/FilePersistence.h"
#include "engine/core/Files.h"

#include <cmath>
#include <limits>

namespace CrossPromo {

namespace {
const QString StatisticsKey = "CrossPromoStatistics";
}

// Keys are stored as text, so they are parsed and compared as GameId; another spelling of the same
// game then finds its existing count. With no match an entry is added under ToString(), so even a
// read can grow the map.
qint32& CampaignStatistics::Impressions(const GameId& game)
{
    for (auto& [name, count] : _gameImpressions)
        if (GameId::ParseGameIdString(name) == game)
            return count;
    return _gameImpressions[game.ToString()];
}

CampaignStatistics& CrossPromoStatistics::GetOrCreateCampaign(const CampaignData& campaign, DateTime now)
{
    // Campaigns whose end has come, the exact moment included, lose their counts here, so the
    // stored statistics do not pile up.
    for (const QString& id : _campaigns.keys())
        if (!(_campaigns.find(id)->_endTimeUtc > now))
            _campaigns.remove(id);
    CampaignStatistics* found = _campaigns.find(campaign.UniqueId);
    if (!found) {
        CampaignStatistics made;
        made._endTimeUtc = campaign.EndTimeUtc;
        _campaigns.insert(campaign.UniqueId, made);
        // The map holds its own copy of `made`, so the entry is looked up again to return a
        // reference to the stored one.
        found = _campaigns.find(campaign.UniqueId);
    }
    found->UniqueId = campaign.UniqueId;
    return *found;
}

CampaignStatistics& CrossPromoStatistics::GetOrCreateGamesImpressions(const CampaignData& campaign, DateTime now)
{
    CampaignStatistics& statistics = GetOrCreateCampaign(campaign, now);
    // Called for its side effect: each promoted game gets an entry, also one that has not been
    // shown.
    for (const auto& [game, priority] : campaign.CrossPromoteTo)
        statistics.Impressions(game);
    return statistics;
}

QList<PlacementStatistics>& CrossPromoStatistics::GetPlacementsStatistics(const CampaignData& campaign, DateTime now)
{
    return GetOrCreateCampaign(campaign, now)._placements;
}

// The pointer leads into the campaign's QList and holds only until that list or the campaign's
// entry changes, so use it at once. Null means that no show of this placement is recorded.
PlacementStatistics* CrossPromoStatistics::TryGetPlacementStatistics(const CampaignData& campaign, UnitType type,
                                                                     const QString& placementId, DateTime now)
{
    for (PlacementStatistics& placement : GetPlacementsStatistics(campaign, now))
        if (placement._unitType == qint32(type) && placement._placementId == placementId)
            return &placement;
    return nullptr;
}

void CrossPromoModel::Init(const QString& persistencePath)
{
    // The connector's own key: the statistics are sealed as its stores are.
    Init(std::make_shared<DateTimeCore>(),
         PersistenceFactory::Create(Profile::Path(persistencePath), CorvaneConfig::Instance().GetSecrets()));
}

void CrossPromoModel::Init(std::shared_ptr<IDateTime> dateTime, std::shared_ptr<IPersistence> persistence)
{
    _clock = std::move(dateTime);
    _persistence = std::move(persistence);
    _statistics = _persistence->Get<CrossPromoStatistics>(StatisticsKey, std::make_shared<CrossPromoStatistics>());
    // Covers a store that hands back null, so later code can dereference the pointer.
    if (!_statistics)
        _statistics = std::make_shared<CrossPromoStatistics>();
}

void CrossPromoModel::Save()
{
    if (_persistence)
        _persistence->Put(StatisticsKey, _statistics);
}

bool CrossPromoModel::IsPaced(const PlacementData& placement, DateTime now)
{
    if (!placement.Pacing.IsActive)
        return false;
    const PlacementStatistics* shown =
        _statistics->TryGetPlacementStatistics(*_campaign, placement.Type, placement.PlacementId, now);
    // The limit is inclusive: with 5 minutes, a show exactly 5 minutes ago still blocks. A
    // placement without a record is not paced.
    return shown && (now - shown->_lastShown).TotalMinutes() <= placement.Pacing.Minutes;
}

// The window runs from the latest impression, not the first. With a cap of 3 per hour and shows at
// 10:00, 10:40 and 11:20, the placement is capped at 11:50 and free again at 12:20, when the count
// goes back to 0.
bool CrossPromoModel::IsCapped(const PlacementData& placement, DateTime now)
{
    if (!placement.Capping.IsActive)
        return false;
    PlacementStatistics* shown =
        _statistics->TryGetPlacementStatistics(*_campaign, placement.Type, placement.PlacementId, now);
    if (!shown)
        return false;
    const TimeSpan window =
        placement.Capping.TimeUnit == CappingTimeUnit::Day ? TimeSpan::FromDays(1) : TimeSpan::FromHours(1);
    if (now - shown->_lastShown < window)
        return shown->_impressions >= placement.Capping.Impressions;
    // A full window since the latest impression: the count starts again.
    shown->_impressions = 0;
    // Puts the latest show far in the past, so pacing no longer counts it either.
    shown->_lastShown = DateTime::MinValue();
    Save();
    return false;
}

GameId CrossPromoModel::GetNextGameIdForPlacement(UnitType type, const QString& placementId, const Locale& locale,
                                                  DateTime now)
{
    const QList<GameId> candidates = _campaign->GetGameIdsForPlacement(type, placementId);
    // A sole candidate wins without a score or an asset check; the caller looks for its pictures
    // afterwards.
    if (candidates.size() == 1)
        return candidates.first();
    CampaignStatistics& statistics = _statistics->GetOrCreateGamesImpressions(*_campaign, now);
    float total = 0;
    // Sums the campaign's stored counts, also those of games that are not candidates here.
    for (const auto& [name, count] : statistics._gameImpressions)
        total += float(count);
    GameId best = GameId::Unknown();
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& [game, priority] : _campaign->CrossPromoteTo) {
        if (!candidates.contains(game) || !_campaign->HasAsset(game, type, locale))
            continue;
        float share = float(statistics.Impressions(game)) / total;
        // Before the first show 0 / 0 gives NaN, which would fail the comparison below and leave
        // no game chosen; 0 lets the priority decide.
        if (std::isnan(share))
            share = 0;
        else if (std::isinf(share))
            share = 1;
        // The game furthest below its priority wins. With priorities 0.7 and 0.3 and counts 8 and
        // 2, the scores are 0.1 and -0.1, so the second game is next; with counts 6 and 4 they are
        // -0.1 and 0.1, so the first is. On a tie the strict comparison keeps the game that comes
        // earlier in CrossPromoteTo.
        const float score = share - priority;
        if (score < bestScore) {
            bestScore = score;
            best = game;
        }
    }
    return best;
}

PlacementResult CrossPromoModel::GetPlacementStatusAndAssets(UnitType type, const QString& placementId,
                                                             const Locale& locale)
{
    using AssetDataExtensions::WithPlacementStatus;
    const auto none = [](PlacementStatus status) { return WithPlacementStatus({}, status, GameId::Unknown()); };
    if (!_campaign || _campaign->HasFinished())
        return none(PlacementStatus::Unknown);
    const std::optional<PlacementData> placement = _campaign->GetPlacement(type, placementId);
    if (!placement)
        return none(PlacementStatus::Unknown);
    if (!placement->IsActive)
        return none(PlacementStatus::NotActive);
    const DateTime now = _clock->UtcNow();
    // Pacing first: a paced placement leaves its capping counts alone.
    if (IsPaced(*placement, now))
        return none(PlacementStatus::Paced);
    if (IsCapped(*placement, now))
        return none(PlacementStatus::Capped);
    const GameId game = GetNextGameIdForPlacement(type, placementId, locale, now);
    if (game == GameId::Unknown())
        return none(PlacementStatus::Unknown);
    const std::optional<AssetData> asset = _campaign->GetAsset(game, type, locale);
    // Ready needs both pictures, with non-empty URLs. Otherwise the status is Unknown, though the
    // game is still returned.
    if (asset && !asset->CreativeImageUrl.value_or("").isEmpty() && !asset->OverlayImageUrl.value_or("").isEmpty())
        return WithPlacementStatus(asset, PlacementStatus::Ready, game);
    return WithPlacementStatus({}, PlacementStatus::Unknown, game);
}

void CrossPromoModel::AddOrUpdatePlacementStatistics(const PlacementData& placement, bool resetImpressions,
                                                     DateTime now)
{
    if (PlacementStatistics* shown =
            _statistics->TryGetPlacementStatistics(*_campaign, placement.Type, placement.PlacementId, now)) {
        shown->_lastShown = now;
        // Does not look at the capping window: where capping is active, IsCapped has already
        // zeroed an elapsed count during the readiness check that precedes a show.
        shown->_impressions = resetImpressions ? 0 : shown->_impressions + 1;
    } else {
        _statistics->GetPlacementsStatistics(*_campaign, now)
            .append({qint32(placement.Type), placement.PlacementId, now, resetImpressions ? 0 : 1});
    }
    Save();
}

void CrossPromoModel::UpdateShown(const GameId& game, UnitType type, const QString& placementId, const Locale&)
{
    if (!_campaign)
        return;
    const std::optional<PlacementData> placement = _campaign->GetPlacement(type, placementId);
    if (!placement)
        return;
    const DateTime now = _clock->UtcNow();
    AddOrUpdatePlacementStatistics(*placement, false, now);
    // A game shown outside the promoted list still gets its count.
    ++_statistics->GetOrCreateGamesImpressions(*_campaign, now).Impressions(game);
    // The placement's save above came before the game's count rose, so a second one is needed.
    Save();
}

QStringList CrossPromoModel::GetAssetsUrlsForPlacements(const QStringList& placementIds, const Locale& locale) const
{
    QStringList urls;
    if (!_campaign)
        return urls;
    const auto assets = _campaign->FindAssets(UnitType::Interstitial, placementIds, [&](const AssetData& asset) {
        return asset.AssetLocale == locale || asset.IsDefault();
    });
    // Pictures shared between languages or games are listed once, so they are not asked for twice.
    for (const AssetData& asset : assets)
        for (const auto& url : {asset.CreativeImageUrl, asset.OverlayImageUrl})
            if (!urls.contains(url.value_or(QString())))
                urls.append(url.value_or(QString()));
    return urls;
}

} // namespace CrossPromo
