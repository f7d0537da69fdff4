/*
 * Gives checked access to the nested maps of tracked stats and handy hints, and ties each field of
 * the private record to its stored key. The accessors look up the outer name first and then the
 * inner value. Getters answer a miss with a log entry and -1, while setters refuse to create an
 * outer entry. Changes made here touch only the record in memory, so the caller still has to store
 * it.
 */
#include "playerstate/records/MvPrivateUserStateData.h"

#include "engine/core/Log.h"

qint64 MvPrivateUserStateData::GetTrackedStatData(const QString& statName, const QString& statData) const
{
    // Two lookups in a row: the inner one runs only if the stat exists, so a missing stat and a
    // missing value end in the same branch.
    const TrackedStatRecord* stat = TrackedStats.find(statName);
    const qint64* value = stat ? stat->find(statData) : nullptr;
    if (!value) {
        Log::Error("[UserStateData]: <color=red>Error retrieving stat -" + statName + " with data " + statData +
                   ".</color>");
        // A stored -1 looks the same to the caller, and only the log entry tells them apart.
        return -1;
    }
    return *value;
}

void MvPrivateUserStateData::SetTrackedStatData(const QString& statName, const QString& statData, qint64 value)
{
    // The stat itself must already be in the map. Setting "currentValue" on an unknown stat
    // changes nothing, whereas a new inner key on a known stat is added.
    TrackedStatRecord* stat = TrackedStats.find(statName);
    if (!stat) {
        Log::Error("[UserStateData]: <color=red>Error setting stat -" + statName + " with data " + statData +
                   " </color>");
        return;
    }
    stat->insert(statData, value);
}

int MvPrivateUserStateData::GetHandyHintData(const QString& hintName, const QString& hintData) const
{
    const HandyHintRecord* hint = HandyHints.find(hintName);
    const int* value = hint ? hint->find(hintData) : nullptr;
    if (!value) {
        Log::Error("[UserStateData]: <color=red>Error retrieving hint -" + hintName + " with data " + hintData +
                   ".</color>");
        // For "currentLevel", -1 is also the stored mark of a finished hint, so a caller that must
        // tell finished from missing has to check the map itself.
        return -1;
    }
    return *value;
}

void MvPrivateUserStateData::SetHandyHintData(const QString& hintName, const QString& hintData, int value)
{
    // The pointer leads into the record's own map, so the insert below changes the record directly
    // and nothing has to be written back.
    HandyHintRecord* hint = HandyHints.find(hintName);
    if (!hint) {
        Log::Error("[UserStateData]: <color=red>Error setting hint -" + hintName + " with data " + hintData +
                   " </color>");
        return;
    }
    hint->insert(hintData, value);
}

// The key strings are the storage format. Renaming a field in the class is harmless as long as its
// key stays, but a changed key no longer matches records already stored. A new field needs a line
// here to be stored at all.
void MvPrivateUserStateData::Members(JsonMembers& member)
{
    member("_tileAlbumOrderAndData", TileAlbumOrderAndData);
    // The key has a capital B that the field's name lacks.
    member("_lootBoxes", Lootboxes);
    member("_tutorialMigrationPhase", TutorialMigrationPhase);
    member("_tilesMigrationPhase", TilesMigrationPhase);
    member("_completedGameTutorial", CompletedGameTutorial);
    member("_completedCurrencyTutorial", CompletedCurrencyTutorial);
    member("_completedFirstChapterTutorial", CompletedFirstChapterTutorial);
    member("_claimedTutorialGems", ClaimedTutorialGems);
    member("_claimedTutorialTickets", ClaimedTutorialTickets);
    member("_claimedStarterCoinsNew", ClaimedStarterCoinsNew);
    member("_claimedFirstTileback", ClaimedFirstTileback);
    member("_claimedFirstCardPack", ClaimedFirstCardPack);
    member("_selectedLanguageFirstTime", SelectedLanguageFirstTime);
    member("_resettingTutorial", ResettingTutorial);
    member("_handyHints", HandyHints);
    // Dates held by shared pointer start as null, apart from SwapVideosResetDate, so code that
    // reads them must allow for a date that was never set.
    member("_dailyRewardLastClaimDate", DailyRewardLastClaimDate);
    member("_dailyRewardNextClaimDate", DailyRewardNextClaimDate);
    member("_dailyRewardStreak", DailyRewardStreak);
    member("_totalExp", TotalExp);
    member("_currentLevel", CurrentLevel);
    member("_currentExp", CurrentExp);
    member("_lastLevelCashedOut", LastLevelCashedOut);
    member("_genericTileBuckets", GenericTileBuckets);
    member("_cardStacks", CardStacks);
    member("_cardStackResetDate", CardStackResetDate);
    member("_cardStacksManualRefreshAmount", CardStacksManualRefreshAmount);
    member("_purchasedStarterPack", PurchasedStarterPack);
    // A plain DateTime held by value, so unlike the shared dates it cannot be null.
    member("_adFreeEndTime", AdFreeEndTime);
    member("_shownRepurchaseAdFree", ShownRepurchaseAdFree);
    member("_receivedAdFreeViaGemPack", ReceivedAdFreeViaGemPack);
    member("_purchasedAdFree", PurchasedAdFree);
    // The key leaves out "Goal", unlike the gameplay one below, so it cannot be derived from the
    // field's name.
    member("_timedSocial", TimedGoalSocial);
    member("_timedGoalGameplay", TimedGoalGameplay);
    member("_pvpChestValue", PvPChestValue);
    // Starts at -1 rather than 0, which keeps a fresh record distinct from one at level 0.
    member("_pvpChestLevel", PvPChestLevel);
    member("_pvpChestResetDate", PvPChestResetDate);
    member("_dailyChallengeStreak", DailyChallengeStreak);
    member("_dailyChallengeOldStreak", DailyChallengeOldStreak);
    member("_dailyChallengeRePurchaseCount", DailyChallengeRePurchaseCount);
    member("_dailyChallengeEditCounter", DailyChallengeEditCounter);
    member("_dailyChallengeLastCompletedDate", DailyChallengeLastCompletedDate);
    member("_dailyChallengeResetDate", DailyChallengeResetDate);
    // Preferences holds a setting of the same name, also true by default. They are separate
    // values, and nothing here keeps them equal.
    member("_receiveJFYChallenges", ReceiveJFYChallenges);
    member("_justForYouSnoozeEnd", JustForYouSnoozeEnd);
    member("_consecutiveJFYRejections", ConsecutiveJFYRejections);
    member("_unlockables", Unlockables);
    member("_shards", Shards);
    member("_unlockableUnlockDates", UnlockableUnlockDates);
    member("_eventMatchesWon", EventMatchesWon);
    member("_totalClassicGamesPlayed", TotalClassicGamesPlayed);
    member("_currentWinStreak", CurrentWinStreak);
    member("_uniqueFriendsMade", UniqueFriendsMade);
    // Preferences has its own PlayerLocale too, so the record can carry two different languages.
    // Both start as `none`.
    member("_playerLocale", PlayerLocale);
    member("_recentPvPScoresBlast", RecentPvPScoresBlast);
    member("_trackedStats", TrackedStats);
    member("_lastUpdateNotesSeen", LastUpdateNotesSeen);
    member("_firstLaunchDate", FirstLaunchDate);
    member("_attributionEvents", AttributionEvents);
    member("_attributionMigrated", AttributionMigrated);
    member("_seasonalBundlesRedeemed", SeasonalBundlesRedeemed);
    // Stored as a nested object with its own keys and change counter. A new record already owns a
    // default one whose counter is -1, meaning no change yet.
    member("_preferences", Preferences);
    member("_totalGemsSpent", TotalGemsSpent);
    member("_totalGamesPlayed", TotalGamesPlayed);
    member("_totalTimesVisitedRewardsTab", TotalTimesVisitedRewardsTab);
    member("_highestPlayedGameVersion", HighestPlayedGameVersion);
    member("_pvpVideosWatchedToday", PvpVideosWatchedToday);
    // Created together with the record, so it is a default date at first and not null.
    member("_swapVideosResetDate", SwapVideosResetDate);
    member("_gemsPurchased", GemsPurchased);
    member("_madePaidSwapOnDayZero", MadePaidSwapOnDayZero);
    member("_changedNameFromGuest", ChangedNameFromGuest);
    member("_completeEvents", CompleteEvents);
    member("_eventCompletionAmounts", EventCompletionAmounts);
    member("_eventCompletionTimes", EventCompletionTimes);
    member("_eventRoundCompletion", EventRoundCompletion);
    member("_eventRoundRewarded", EventRoundRewarded);
    member("_eventRoundsPlayed", EventRoundsPlayed);
    // Maps within a map: the outer key is text and the inner one a number, for the scores below as
    // well.
    member("_eventOpponents", EventOpponents);
    member("_eventRoundScores", EventRoundScores);
    member("_journeyCompletions", JourneyCompletions);
    member("_journeyNeverEndingOrder", JourneyNeverEndingOrder);
    member("_journeysSeenTooltip", JourneysSeenTooltip);
    member("_resignationDates", ResignationDates);
    member("_returnGiftDate", ReturnGiftDate);
}
