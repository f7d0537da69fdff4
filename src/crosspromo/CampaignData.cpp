/*
 * Turns the custom JSON of a cross-promotion happening into a CampaignData and answers questions
 * about its placements, games and creatives. ChooseCurrentCampaign tries the running happenings
 * from the highest priority down; the constructor reads the JSON into the plain H structs, checks
 * for duplicates and builds the maps that the lookups use. Bad data throws CampaignError, so no
 * half-built campaign is ever handed out. Lookups do not throw for an unknown game, unit type or
 * language but give an empty list or no value.
 */
#include "crosspromo/CampaignData.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace CrossPromo {

using CorvaneApi::Happenings::HappeningBaseType;
using CorvaneApi::Happenings::HappeningData;

namespace {

// The happening's custom JSON; every member may be missing and reads as empty.
struct HCapping {
    // Inactive with zero impressions unless the JSON says otherwise. The time unit stays text here
    // and is interpreted by the CampaignData constructor.
    bool active = false;
    quint16 impressions = 0;
    QString timeUnit;
    void Members(JsonMembers& m)
    {
        m("active", active);
        m("impressions", impressions);
        m("timeUnit", timeUnit);
    }
};
struct HPacing {
    bool active = false;
    // May hold a fraction or a value out of range; the constructor cuts it to whole minutes that
    // fit a quint16.
    float minutes = 0;
    void Members(JsonMembers& m)
    {
        m("active", active);
        m("minutes", minutes);
    }
};
struct HPlacement {
    QString placementId;
    bool isActive = false;
    HCapping capping;
    HPacing pacing;
    void Members(JsonMembers& m)
    {
        m("placementId", placementId);
        m("isActive", isActive);
        m("capping", capping);
        m("pacing", pacing);
    }
};
struct HAvailablePlacements {
    QList<HPlacement> interstitial;
    void Members(JsonMembers& m) { m("interstitial", interstitial); }
};
struct HCrossPromoteTo {
    QString gameId;
    float priority = 0;
    void Members(JsonMembers& m)
    {
        m("gameId", gameId);
        m("priority", priority);
    }
};
// The two images are names of the happening's resources, not addresses; the constructor looks up
// their URLs. The other members are used as text.
struct HLocalisedAsset {
    QString locale, overlayImage, creativeImage, creativeTitle, creativeDescription, creativeCta;
    void Members(JsonMembers& m)
    {
        m("locale", locale);
        m("overlayImage", overlayImage);
        m("creativeImage", creativeImage);
        m("creativeTitle", creativeTitle);
        m("creativeDescription", creativeDescription);
        m("creativeCta", creativeCta);
    }
};
struct HInterstitial {
    // Ids of the placements this game may show in. They are not checked against
    // availablePlacements.
    QStringList placements;
    QString adjustUrl;
    QList<HLocalisedAsset> localisedAssets;
    void Members(JsonMembers& m)
    {
        m("placements", placements);
        m("adjustUrl", adjustUrl);
        m("localisedAssets", localisedAssets);
    }
};
struct HGame {
    QString gameId;
    HInterstitial interstitialCreatives;
    void Members(JsonMembers& m)
    {
        m("gameId", gameId);
        m("interstitialCreatives", interstitialCreatives);
    }
};
struct HCampaignCreatives {
    QList<HGame> games;
    void Members(JsonMembers& m) { m("games", games); }
};
struct HCampaign {
    QString name;
    QList<HCrossPromoteTo> crossPromoteTo;
    HAvailablePlacements availablePlacements;
    HCampaignCreatives campaignCreatives;
    void Members(JsonMembers& m)
    {
        m("name", name);
        m("crossPromoteTo", crossPromoteTo);
        m("availablePlacements", availablePlacements);
        m("campaignCreatives", campaignCreatives);
    }
};
struct HappeningCrossPromoData {
    HCampaign campaign;
    void Members(JsonMembers& m) { m("campaign", campaign); }
};

QString Bool(bool value)
{
    return value ? "True" : "False";
}

// Turns an empty text into no value, so that a missing title, description or call text and an
// empty one look the same to callers.
std::optional<QString> Text(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

QString UnitTypeName(UnitType type)
{
    switch (type) {
    case UnitType::Interstitial:
        return "Interstitial";
    case UnitType::Banner:
        return "Banner";
    case UnitType::Grid:
        return "Grid";
    }
    // Reached only by a value outside the enum, which is then named as an interstitial.
    return "Interstitial";
}

QString PlacementStatusName(PlacementStatus status)
{
    switch (status) {
    case PlacementStatus::Unknown:
        return "Unknown";
    case PlacementStatus::NotActive:
        return "NotActive";
    case PlacementStatus::Capped:
        return "Capped";
    case PlacementStatus::Paced:
        return "Paced";
    case PlacementStatus::Ready:
        return "Ready";
    }
    return "Unknown";
}

// Three impressions a day, active, read "[Capping] IsActive: True - 3 impressions / Day".
QString CappingData::ToString() const
{
    return "[Capping] IsActive: " + Bool(IsActive) + " - " + QString::number(Impressions) + " impressions / " +
           (TimeUnit == CappingTimeUnit::Day ? "Day" : "Hour");
}

QString PacingData::ToString() const
{
    return "[Pacing] IsActive: " + Bool(IsActive) + " - 1 impression / " + QString::number(Minutes) + " min.";
}

QString PlacementData::ToString() const
{
    return "[Placement] UnitType:" + UnitTypeName(Type) + " IsActive:" + Bool(IsActive) + " Id:" + PlacementId;
}

// An empty predicate accepts every asset, so callers can pass {} to get all languages.
QList<AssetData> CreativeData::FindAssets(const AssetPredicate& predicate) const
{
    QList<AssetData> found;
    for (const auto& [locale, asset] : Assets)
        if (!predicate || predicate(asset))
            found.append(asset);
    return found;
}

// Matches the locale itself; there is no fallback to another language here, so a caller that wants
// one must ask again.
std::optional<AssetData> CreativeData::GetAsset(const Locale& locale) const
{
    const AssetData* asset = Assets.find(locale);
    return asset ? std::optional(*asset) : std::nullopt;
}

QStringList GameCreativeData::GetEligiblePlacements(UnitType type) const
{
    const CreativeData* creative = Creatives.find(type);
    return creative ? creative->PlacementIds : QStringList();
}

// Joins the lists of all unit types without removing repeats, so an id listed under two types
// appears twice.
QStringList GameCreativeData::GetAllEligiblePlacements() const
{
    QStringList placements;
    for (const auto& [type, creative] : Creatives)
        placements.append(creative.PlacementIds);
    return placements;
}

QList<AssetData> GameCreativeData::FindAssets(UnitType type, const AssetPredicate& predicate) const
{
    const CreativeData* creative = Creatives.find(type);
    return creative ? creative->FindAssets(predicate) : QList<AssetData>();
}

std::optional<AssetData> GameCreativeData::TryGetAsset(UnitType type, const Locale& locale) const
{
    const CreativeData* creative = Creatives.find(type);
    return creative ? creative->GetAsset(locale) : std::nullopt;
}

// No value means that there is no creative of this type. A creative whose JSON lacks adjustUrl
// gives an empty string instead, so callers have to tell the two apart.
std::optional<QString> GameCreativeData::GetUserAttributionUrl(UnitType type) const
{
    const CreativeData* creative = Creatives.find(type);
    return creative ? std::optional(creative->AttributionUrl) : std::nullopt;
}

CampaignData::CampaignData(const HappeningData& happening)
{
    if (happening.BaseType() != HappeningBaseType::CrossPromotion)
        throw CampaignError("Can not create a CrossPromo CampaignData from a HappeningData that is not of type "
                            "CrossPromotion!");
    HappeningCrossPromoData data;
    try {
        // Blank custom JSON is no error: it leaves the defaults and gives a campaign without games
        // or placements.
        if (!happening.CustomJson().trimmed().isEmpty())
            data = FromJson<HappeningCrossPromoData>(happening.CustomJson().toUtf8());
    } catch (const JsonError& error) {
        throw CampaignError(Format("The campaign of '{0}' cannot be read: {1}", happening.Name(), error.what()));
    }
    // Only builds the exception; the caller throws it. Duplicates are refused rather than merged,
    // as it would be unclear which entry counts.
    const auto twice = [&](const QString& what, const QString& key) {
        return CampaignError(Format("The campaign of '{0}' names {1} '{2}' twice", happening.Name(), what, key));
    };

    OrderedMap<GameId, float> priorities;
    for (const HCrossPromoteTo& entry : data.campaign.crossPromoteTo) {
        const GameId game = GameId::ParseGameIdString(entry.gameId);
        // Compared after parsing, so two spellings that parse to the same id count as the same
        // game.
        if (priorities.contains(game))
            throw twice("the game", game.ToString());
        priorities.insert(game, entry.priority);
    }
    // A stable sort by a key drawn for each entry: a random order that holds for this campaign.
    Random random(Random::NewSeed());
    const QList<std::pair<GameId, float>> listed(priorities.begin(), priorities.end());
    QList<std::pair<double, qsizetype>> keyed;
    // The keys decide the order and the priority merely travels with its game. Keys 0.7, 0.2 and
    // 0.5 for games A, B and C give B, C, A. The index makes equal keys sort by their listed
    // position, so the outcome does not depend on the sort being stable.
    for (qsizetype at = 0; at < listed.size(); ++at)
        keyed.append({random.NextDouble(), at});
    std::ranges::sort(keyed);
    for (const auto& [key, at] : keyed)
        CrossPromoteTo.append(listed[at]);

    OrderedMap<QString, PlacementData> placements;
    for (const HPlacement& entry : data.campaign.availablePlacements.interstitial) {
        if (placements.contains(entry.placementId))
            throw twice("the placement", entry.placementId);
        PlacementData placement;
        placement.Type = UnitType::Interstitial;
        placement.PlacementId = entry.placementId;
        placement.IsActive = entry.isActive;
        // Only the exact text "day" means a day; anything else, a missing unit included, counts as
        // an hour.
        placement.Capping = {entry.capping.active, entry.capping.impressions,
                             entry.capping.timeUnit == "day" ? CappingTimeUnit::Day : CappingTimeUnit::Hour};
        // Cut towards zero and then clamped, because converting a float outside the range of
        // quint16 is undefined. 2.9 becomes 2, -5 becomes 0 and 70000 becomes 65535.
        const float minutes = std::trunc(entry.pacing.minutes);
        placement.Pacing = {entry.pacing.active, quint16(std::clamp(minutes, 0.0F, 65535.0F))};
        placements.insert(entry.placementId, placement);
    }
    // Inserted even when the list is empty. Interstitial is the only unit type filled here, so the
    // lookups find nothing for Banner and Grid.
    UnitTypeToPlacements.insert(UnitType::Interstitial, placements);

    const auto url = [&](const QString& name) { return happening.TryGetResourceAssetUrl(name); };
    // These games are read independently of CrossPromoteTo: a game may be promoted without
    // creatives or have creatives without being promoted. Code that goes from one to the other
    // must allow for a missing entry.
    for (const HGame& entry : data.campaign.campaignCreatives.games) {
        const GameId game = GameId::ParseGameIdString(entry.gameId);
        if (GameCreatives.contains(game))
            throw twice("the game", game.ToString());
        CreativeData creative;
        creative.PlacementIds = entry.interstitialCreatives.placements;
        creative.AttributionUrl = entry.interstitialCreatives.adjustUrl;
        for (const HLocalisedAsset& localised : entry.interstitialCreatives.localisedAssets) {
            AssetData asset;
            asset.AssetLocale = Locale::Parse(localised.locale);
            // One asset for each language of a game, again compared after parsing. The same
            // language under another game is fine, since each game has its own map.
            if (creative.Assets.contains(asset.AssetLocale))
                throw twice("the language", asset.AssetLocale.ToString());
            asset.OverlayImageUrl = url(localised.overlayImage);
            asset.CreativeImageUrl = url(localised.creativeImage);
            asset.TitleText = Text(localised.creativeTitle);
            asset.DescriptionText = Text(localised.creativeDescription);
            asset.CtaText = Text(localised.creativeCta);
            creative.Assets.insert(asset.AssetLocale, asset);
        }
        GameCreativeData creatives;
        creatives.Game = game;
        // The whole creative is copied in at this point, so its placements, URL and assets have to
        // be complete before this line.
        creatives.Creatives.insert(UnitType::Interstitial, creative);
        GameCreatives.insert(game, creatives);
    }
    UniqueId = happening.Id();
    Name = happening.Name();
    EndTimeUtc = happening.EndTimeUtc();
}

// The end moment itself already counts as finished, since a remaining time of exactly 0 seconds
// passes the test. The clock is read on each call, so the answer can change while the object
// lives.
bool CampaignData::HasFinished() const
{
    return (EndTimeUtc - Clock::UtcNow()).TotalSeconds() <= 0;
}

std::optional<PlacementData> CampaignData::GetPlacement(UnitType type, const QString& placementId) const
{
    const QList<PlacementData> found =
        FindPlacements(type, [&](const PlacementData& placement) { return placement.PlacementId == placementId; });
    // The constructor refuses a repeated id, so there is at most one match to take.
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

// The predicate must be set: unlike the FindAssets methods, this one calls it without testing for
// an empty function, which would throw std::bad_function_call.
QList<PlacementData> CampaignData::FindPlacements(UnitType type,
                                                  const std::function<bool(const PlacementData&)>& predicate) const
{
    QList<PlacementData> found;
    if (const auto* placements = UnitTypeToPlacements.find(type))
        for (const auto& [id, placement] : *placements)
            if (predicate(placement))
                found.append(placement);
    return found;
}

// Goes by the ids that the creatives list, not by the placement's own data, so a placement that is
// inactive or unknown to the campaign can still give games.
QList<GameId> CampaignData::GetGameIdsForPlacement(UnitType type, const QString& placementId) const
{
    QList<GameId> games;
    for (const auto& [game, creatives] : GameCreatives)
        if (const CreativeData* creative = creatives.Creatives.find(type))
            if (creative->PlacementIds.contains(placementId))
                games.append(game);
    return games;
}

QList<AssetData> CampaignData::FindAssets(UnitType type, const QStringList& placementIds,
                                          const AssetPredicate& predicate) const
{
    QList<AssetData> found;
    // A game that is not eligible for any of the placements adds nothing, as the overload below
    // returns an empty list for it.
    for (const auto& [game, creatives] : GameCreatives)
        found.append(FindAssets(game, type, placementIds, predicate));
    return found;
}

QList<AssetData> CampaignData::FindAssets(const GameId& game, UnitType type, const QStringList& placementIds,
                                          const AssetPredicate& predicate) const
{
    const GameCreativeData* creatives = GameCreatives.find(game);
    if (!creatives)
        return {};
    const QStringList eligible = creatives->GetEligiblePlacements(type);
    // The placements only decide whether the game takes part; one eligible id is enough, and then
    // all its assets that pass the predicate are returned. With "p1" eligible, asking for "p1" and
    // "p9" gives them all. An empty list of ids gives nothing, as none_of is true for an empty
    // range.
    if (std::ranges::none_of(placementIds, [&](const QString& id) { return eligible.contains(id); }))
        return {};
    return creatives->FindAssets(type, predicate);
}

bool CampaignData::HasAsset(const GameId& game, UnitType type, const Locale& locale) const
{
    const GameCreativeData* creatives = GameCreatives.find(game);
    return creatives && creatives->HasAsset(type, locale);
}

std::optional<AssetData> CampaignData::GetAsset(const GameId& game, UnitType type, const Locale& locale) const
{
    const GameCreativeData* creatives = GameCreatives.find(game);
    return creatives ? creatives->TryGetAsset(type, locale) : std::nullopt;
}

// No value when the game has no creatives at all or none of this type.
std::optional<QString> CampaignData::GetUserAttributionUrl(const GameId& game, UnitType type) const
{
    const GameCreativeData* creatives = GameCreatives.find(game);
    return creatives ? creatives->GetUserAttributionUrl(type) : std::nullopt;
}

std::optional<CampaignData> ChooseCurrentCampaign(QList<HappeningData>& happenings,
                                                  const std::function<void(const QString&)>& skipped)
{
    // Sorts the caller's own list, which stays in that order afterwards. Happenings of equal
    // priority come in no guaranteed order.
    std::ranges::sort(happenings,
                      [](const HappeningData& a, const HappeningData& b) { return a.Priority() > b.Priority(); });
    for (const HappeningData& happening : happenings) {
        if (happening.BaseType() != HappeningBaseType::CrossPromotion || !happening.IsRunning())
            continue;
        try {
            // Returns at the first campaign that can be built, so lower priorities are not even
            // read. Each successful call builds a new object and so draws a new game order; keep
            // the result if the order has to stay the same.
            return CampaignData(happening);
        } catch (const CampaignError& error) {
            // A broken campaign is passed over, so that the next running one can show.
            if (skipped)
                skipped(QString::fromUtf8(error.what()));
        }
    }
    return std::nullopt;
}

} // namespace CrossPromo
