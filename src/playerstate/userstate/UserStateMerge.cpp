#include "playerstate/userstate/UserStateMerge.h"

#include "playerstate/needs/PlayerStateShell.h"

#include <algorithm>

namespace UserStateMerge {

namespace {

/// Local's keys in local's order, then the keys only the server has; a key on both sides takes `both`.
template <class Key, class Value, class Both>
OrderedMap<Key, Value> Union(const OrderedMap<Key, Value>& local, const OrderedMap<Key, Value>& server, Both both)
{
    OrderedMap<Key, Value> merged;
    for (const auto& [key, value] : local) {
        const Value* other = server.find(key);
        merged.insert(key, other ? both(value, *other) : value);
    }
    for (const auto& [key, value] : server)
        if (!local.contains(key))
            merged.insert(key, value);
    return merged;
}

template <class Key, class Value>
OrderedMap<Key, Value> UnionLocalFirst(const OrderedMap<Key, Value>& local, const OrderedMap<Key, Value>& server)
{
    return Union(local, server, [](const Value& mine, const Value&) { return mine; });
}

/// Local's entries, then each of the server's that is not among them yet.
template <class T>
QList<T> ListUnion(const QList<T>& local, const QList<T>& server)
{
    QList<T> merged = local;
    for (const T& entry : server)
        if (!merged.contains(entry))
            merged.append(entry);
    return merged;
}

DateTime Later(const DateTime& local, const DateTime& server)
{
    return local > server ? local : server;
}

struct CalendarDate {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;

    bool Complete() const { return year != 0 && month != 0 && day != 0; }
    auto operator<=>(const CalendarDate&) const = default;
};

CalendarDate ResetDate(const TrackedStatRecord& record)
{
    return {record.value("resetYear"), record.value("resetMonth"), record.value("resetDay")};
}

/// Per key of the server's record, the larger of the two values (-1 for a key local lacks).
TrackedStatRecord LargerPerServerKey(const TrackedStatRecord& local, const TrackedStatRecord& server)
{
    TrackedStatRecord merged;
    for (const auto& [key, value] : server)
        merged.insert(key, std::max(local.value(key, -1), value));
    return merged;
}

/// A goal's expiry as R holds it; the minimum when it has no valid date.
DateTime GoalDate(const MvPrivateUserStateData& merged, const QString& goal)
{
    const qint64 day = merged.GetTrackedStatData(goal, "resetDay");
    const qint64 month = merged.GetTrackedStatData(goal, "resetMonth");
    const qint64 year = merged.GetTrackedStatData(goal, "resetYear");
    if (day <= 0 || month <= 0 || year <= 0 || year > 9999 || !QDate::isValid(int(year), int(month), int(day)))
        return DateTime::MinValue();
    return DateTime(int(year), int(month), int(day));
}

QString TimedGoal(const MvPrivateUserStateData& merged, const QString& local, const QString& server)
{
    if (local == server)
        return local;
    if (local.isEmpty())
        return server;
    if (server.isEmpty())
        return local;
    return GoalDate(merged, server) >= GoalDate(merged, local) ? server : local;
}

std::optional<QList<int>> VersionParts(const QString& version)
{
    const QStringList parts = version.split('.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    QList<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.append(part.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    while (numbers.size() < 4)
        numbers.append(0);
    return numbers;
}

QList<CardStackData> MergeCardStacks(const QList<CardStackData>& local, const QList<CardStackData>& server)
{
    QList<CardStackData> merged = local;
    for (const CardStackData& theirs : server) {
        bool known = false;
        for (CardStackData& mine : merged) {
            if (mine.CardID != theirs.CardID)
                continue;
            known = true;
            const auto mineDate = mine.StackUpdatedOn ? mine.StackUpdatedOn->Date() : std::nullopt;
            const auto theirDate = theirs.StackUpdatedOn ? theirs.StackUpdatedOn->Date() : std::nullopt;
            if (!mineDate || !theirDate || *theirDate <= *mineDate)
                continue;
            mine.Purchased = mine.Purchased || theirs.Purchased;
            mine.PurchaseCost = theirs.PurchaseCost;
            mine.AmountOfCards = theirs.AmountOfCards;
            mine.PurchaseCurrency = theirs.PurchaseCurrency;
            mine.StackUpdatedOn = theirs.StackUpdatedOn;
        }
        if (!known)
            merged.append(theirs);
    }
    return merged;
}

QList<SerializableDateTime> MergeResignations(const QList<SerializableDateTime>& local,
                                              const QList<SerializableDateTime>& server)
{
    QList<SerializableDateTime> kept;
    QList<DateTime> instants;
    for (const QList<SerializableDateTime>* side : {&local, &server})
        for (const SerializableDateTime& date : *side) {
            const auto instant = date.Date();
            if (!instant || instants.contains(*instant))
                continue; // a resignation without a date cannot count towards a cooldown
            instants.append(*instant);
            kept.append(date);
        }
    return PlayerShell().RemoveExpiredAndExcessResignations(kept);
}

std::shared_ptr<LocalPreferences> MergePreferences(const MvPrivateUserStateData& local,
                                                   const MvPrivateUserStateData& server,
                                                   const MvPrivateUserStateData& merged)
{
    const auto mine = local.Preferences ? local.Preferences : std::make_shared<LocalPreferences>();
    const auto theirs = server.Preferences ? server.Preferences : std::make_shared<LocalPreferences>();
    auto chosen = mine->Modified < theirs->Modified ? theirs : mine;
    if (!chosen->MergedJFYChallenges) {
        chosen->ReceiveJFYChallenges = merged.ReceiveJFYChallenges;
        chosen->MergedJFYChallenges = true;
    }
    if (!chosen->MergedPlayerLocale) {
        if (merged.PlayerLocale != LocaleUtil::LOCALE::none)
            chosen->PlayerLocale = merged.PlayerLocale;
        chosen->MergedPlayerLocale = true;
    }
    return chosen;
}

} // namespace

std::shared_ptr<SerializableDateTime> BestDate(const std::shared_ptr<SerializableDateTime>& local,
                                               const std::shared_ptr<SerializableDateTime>& server)
{
    if (!server)
        return local;
    const auto serverDate = server->Date();
    const auto localDate = local ? local->Date() : std::nullopt;
    if (localDate && serverDate)
        return *localDate > *serverDate ? local : server;
    return serverDate ? server : local;
}

QString HigherVersion(const QString& local, const QString& server)
{
    if (local.isEmpty())
        return server;
    if (server.isEmpty())
        return local;
    const auto mine = VersionParts(local);
    const auto theirs = VersionParts(server);
    if (!mine || !theirs)
        return local;
    return *theirs >= *mine ? server : local;
}

HandyHintRecord MergeHint(const HandyHintRecord& local, const HandyHintRecord& server)
{
    HandyHintRecord merged = local;
    const int* level = merged.find("currentLevel");
    const bool finished = level && *level < 0;
    for (const auto& [key, theirs] : server) {
        const int* mine = local.find(key);
        if (!mine)
            merged.insert(key, theirs);
        else if (finished || *mine < 0 || theirs < 0)
            merged.insert(key, -1);
        else if (key.contains("currentLevel"))
            merged.insert(key, std::max(*mine, theirs));
    }
    return merged;
}

TrackedStatRecord MergeTrackedStat(const TrackedStatRecord& local, const TrackedStatRecord& server)
{
    const CalendarDate mine = ResetDate(local);
    const CalendarDate theirs = ResetDate(server);
    if (mine.Complete() && theirs.Complete()) {
        if (mine > theirs)
            return local;
        if (theirs > mine)
            return server;
        return LargerPerServerKey(local, server);
    }
    if (theirs.Complete())
        return server;
    if (mine.Complete())
        return local;
    TrackedStatRecord merged = LargerPerServerKey(local, server);
    for (const auto& [key, value] : local)
        if (!server.contains(key))
            merged.insert(key, value);
    return merged;
}

std::shared_ptr<MvPrivateUserStateData> MergePrivate(const MvPrivateUserStateData& local,
                                                     const MvPrivateUserStateData& server)
{
    auto r = std::make_shared<MvPrivateUserStateData>();
    const auto larger = [](int mine, int theirs) { return std::max(mine, theirs); };

    r->TutorialMigrationPhase = larger(local.TutorialMigrationPhase, server.TutorialMigrationPhase);
    r->DailyRewardStreak = larger(local.DailyRewardStreak, server.DailyRewardStreak);
    r->TotalExp = larger(local.TotalExp, server.TotalExp);
    r->CurrentLevel = larger(local.CurrentLevel, server.CurrentLevel);
    r->CurrentExp = larger(local.CurrentExp, server.CurrentExp);
    r->LastLevelCashedOut = larger(local.LastLevelCashedOut, server.LastLevelCashedOut);
    r->CardStacksManualRefreshAmount =
        larger(local.CardStacksManualRefreshAmount, server.CardStacksManualRefreshAmount);
    r->PvPChestLevel = larger(local.PvPChestLevel, server.PvPChestLevel);
    r->PvPChestValue = larger(local.PvPChestValue, server.PvPChestValue);
    r->ConsecutiveJFYRejections = larger(local.ConsecutiveJFYRejections, server.ConsecutiveJFYRejections);
    r->CurrentWinStreak = larger(local.CurrentWinStreak, server.CurrentWinStreak);
    r->TotalClassicGamesPlayed = larger(local.TotalClassicGamesPlayed, server.TotalClassicGamesPlayed);
    r->EventMatchesWon = larger(local.EventMatchesWon, server.EventMatchesWon);
    r->PvpVideosWatchedToday = larger(local.PvpVideosWatchedToday, server.PvpVideosWatchedToday);
    r->GemsPurchased = larger(local.GemsPurchased, server.GemsPurchased);
    r->TotalGemsSpent = larger(local.TotalGemsSpent, server.TotalGemsSpent);
    r->TotalGamesPlayed = larger(local.TotalGamesPlayed, server.TotalGamesPlayed);
    r->TotalTimesVisitedRewardsTab = larger(local.TotalTimesVisitedRewardsTab, server.TotalTimesVisitedRewardsTab);

    r->CompletedGameTutorial = local.CompletedGameTutorial || server.CompletedGameTutorial;
    r->CompletedCurrencyTutorial = local.CompletedCurrencyTutorial || server.CompletedCurrencyTutorial;
    r->CompletedFirstChapterTutorial = local.CompletedFirstChapterTutorial || server.CompletedFirstChapterTutorial;
    r->ClaimedTutorialGems = local.ClaimedTutorialGems || server.ClaimedTutorialGems;
    r->ClaimedTutorialTickets = local.ClaimedTutorialTickets || server.ClaimedTutorialTickets;
    r->ClaimedFirstTileback = local.ClaimedFirstTileback || server.ClaimedFirstTileback;
    r->ClaimedFirstCardPack = local.ClaimedFirstCardPack || server.ClaimedFirstCardPack;
    r->ClaimedStarterCoinsNew = local.ClaimedStarterCoinsNew || server.ClaimedStarterCoinsNew;
    r->SelectedLanguageFirstTime = local.SelectedLanguageFirstTime || server.SelectedLanguageFirstTime;
    r->ResettingTutorial = local.ResettingTutorial || server.ResettingTutorial;
    r->PurchasedStarterPack = local.PurchasedStarterPack || server.PurchasedStarterPack;
    r->MadePaidSwapOnDayZero = local.MadePaidSwapOnDayZero || server.MadePaidSwapOnDayZero;
    r->ChangedNameFromGuest = local.ChangedNameFromGuest || server.ChangedNameFromGuest;
    r->ShownRepurchaseAdFree = local.ShownRepurchaseAdFree || server.ShownRepurchaseAdFree;
    r->PurchasedAdFree = local.PurchasedAdFree || server.PurchasedAdFree;
    r->ReceivedAdFreeViaGemPack = local.ReceivedAdFreeViaGemPack || server.ReceivedAdFreeViaGemPack;
    r->AttributionMigrated = local.AttributionMigrated || server.AttributionMigrated;

    r->Lootboxes = server.Lootboxes;
    r->TilesMigrationPhase = server.TilesMigrationPhase;
    r->JourneyCompletions = server.JourneyCompletions;
    r->JourneyNeverEndingOrder = server.JourneyNeverEndingOrder;
    r->ReceiveJFYChallenges = local.ReceiveJFYChallenges;
    r->JustForYouSnoozeEnd = local.JustForYouSnoozeEnd;

    r->AdFreeEndTime = Later(local.AdFreeEndTime, server.AdFreeEndTime);
    r->FirstLaunchDate = Later(local.FirstLaunchDate, server.FirstLaunchDate);
    r->ReturnGiftDate = Later(local.ReturnGiftDate, server.ReturnGiftDate);
    r->DailyRewardLastClaimDate = BestDate(local.DailyRewardLastClaimDate, server.DailyRewardLastClaimDate);
    r->DailyRewardNextClaimDate = BestDate(local.DailyRewardNextClaimDate, server.DailyRewardNextClaimDate);
    r->CardStackResetDate = BestDate(local.CardStackResetDate, server.CardStackResetDate);
    r->PvPChestResetDate = BestDate(local.PvPChestResetDate, server.PvPChestResetDate);
    r->SwapVideosResetDate = BestDate(local.SwapVideosResetDate, server.SwapVideosResetDate);

    r->TileAlbumOrderAndData = local.TileAlbumOrderAndData.size() > server.TileAlbumOrderAndData.size()
                                   ? local.TileAlbumOrderAndData
                                   : server.TileAlbumOrderAndData;
    r->PlayerLocale = server.PlayerLocale != LocaleUtil::LOCALE::none ? server.PlayerLocale : local.PlayerLocale;
    r->LastUpdateNotesSeen =
        local.LastUpdateNotesSeen.isEmpty() ? server.LastUpdateNotesSeen : local.LastUpdateNotesSeen;
    r->HighestPlayedGameVersion = HigherVersion(local.HighestPlayedGameVersion, server.HighestPlayedGameVersion);

    // The daily challenge moves as one group, from the side that changed it more often.
    const MvPrivateUserStateData& challenge =
        local.DailyChallengeEditCounter > server.DailyChallengeEditCounter ? local : server;
    r->DailyChallengeEditCounter = challenge.DailyChallengeEditCounter;
    r->DailyChallengeStreak = challenge.DailyChallengeStreak;
    r->DailyChallengeOldStreak = challenge.DailyChallengeOldStreak;
    r->DailyChallengeRePurchaseCount = challenge.DailyChallengeRePurchaseCount;
    r->DailyChallengeLastCompletedDate = challenge.DailyChallengeLastCompletedDate;
    r->DailyChallengeResetDate = challenge.DailyChallengeResetDate;

    r->CompleteEvents = ListUnion(local.CompleteEvents, server.CompleteEvents);
    r->JourneysSeenTooltip = ListUnion(local.JourneysSeenTooltip, server.JourneysSeenTooltip);
    r->SeasonalBundlesRedeemed = ListUnion(local.SeasonalBundlesRedeemed, server.SeasonalBundlesRedeemed);
    r->AttributionEvents = ListUnion(local.AttributionEvents, server.AttributionEvents);
    r->UniqueFriendsMade = ListUnion(local.UniqueFriendsMade, server.UniqueFriendsMade);

    r->Unlockables =
        Union(local.Unlockables, server.Unlockables, [](bool mine, bool theirs) { return mine || theirs; });
    r->Shards = Union(local.Shards, server.Shards, [](int mine, int theirs) {
        return mine < 0 || theirs < 0 ? -1 : std::max(mine, theirs); // a completed shard stays completed
    });
    r->UnlockableUnlockDates = UnionLocalFirst(local.UnlockableUnlockDates, server.UnlockableUnlockDates);
    r->EventRoundCompletion = UnionLocalFirst(local.EventRoundCompletion, server.EventRoundCompletion);
    r->EventCompletionAmounts = Union(local.EventCompletionAmounts, server.EventCompletionAmounts, larger);
    r->EventCompletionTimes = Union(local.EventCompletionTimes, server.EventCompletionTimes, Later);
    r->EventRoundRewarded = Union(local.EventRoundRewarded, server.EventRoundRewarded, ListUnion<int>);
    r->RecentPvPScoresBlast = Union(local.RecentPvPScoresBlast, server.RecentPvPScoresBlast, ListUnion<int>);
    r->EventRoundsPlayed =
        Union(local.EventRoundsPlayed, server.EventRoundsPlayed, [](const QList<int>& mine, const QList<int>& theirs) {
            return theirs.size() > mine.size() ? theirs : mine;
        });
    r->EventOpponents = Union(local.EventOpponents, server.EventOpponents, UnionLocalFirst<int, QString>);
    r->EventRoundScores = Union(local.EventRoundScores, server.EventRoundScores, UnionLocalFirst<int, QList<int>>);
    r->HandyHints = Union(local.HandyHints, server.HandyHints, MergeHint);
    r->TrackedStats = Union(local.TrackedStats, server.TrackedStats, MergeTrackedStat);

    r->GenericTileBuckets = local.GenericTileBuckets;
    for (const TileBucket& bucket : server.GenericTileBuckets)
        if (std::none_of(r->GenericTileBuckets.begin(), r->GenericTileBuckets.end(),
                         [&](const TileBucket& kept) { return kept.TileCollectedID == bucket.TileCollectedID; }))
            r->GenericTileBuckets.append(bucket);
    r->CardStacks = MergeCardStacks(local.CardStacks, server.CardStacks);
    r->ResignationDates = MergeResignations(local.ResignationDates, server.ResignationDates);

    // These two read what was merged above.
    r->TimedGoalSocial = TimedGoal(*r, local.TimedGoalSocial, server.TimedGoalSocial);
    r->TimedGoalGameplay = TimedGoal(*r, local.TimedGoalGameplay, server.TimedGoalGameplay);
    r->Preferences = MergePreferences(local, server, *r);
    return r;
}

std::shared_ptr<MvPublicUserStateData> MergePublic(const MvPublicUserStateData& local,
                                                   const MvPublicUserStateData& server)
{
    auto p = std::make_shared<MvPublicUserStateData>();
    const bool localDefault =
        local.CurrentTileback == MvPublicUserStateData::ClassicTileback || local.CurrentTileback.isEmpty();
    p->CurrentTileback = localDefault ? server.CurrentTileback : local.CurrentTileback;
    p->ChatPermissionLevel = local.ChatPermissionLevel == -1 ? server.ChatPermissionLevel : local.ChatPermissionLevel;
    p->IsPlayable = local.IsPlayable;
    return p;
}

} // namespace UserStateMerge
