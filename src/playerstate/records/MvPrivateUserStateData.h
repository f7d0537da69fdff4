#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/core/SerializableDateTime.h"
#include "playerstate/records/CollectionRecords.h"
#include "playerstate/records/LocalPreferences.h"

#include <QList>
#include <QString>

#include <memory>

/// One tiered handy hint's progress: "currentValue" and "currentLevel" (-1 once the hint is finished).
using HandyHintRecord = OrderedMap<QString, int>;
/// One tracked stat's progress: "currentValue", "currentLevel", "lastLevelUpgrade" and, for daily goals, the day it
/// expires as "resetDay", "resetMonth" and "resetYear".
using TrackedStatRecord = OrderedMap<QString, qint64>;

/// The player's private progress, as both the device's file and the server keep it. Each member is stored under its
/// field's name ("_currentLevel" for CurrentLevel), in this order; maps keep the order their keys were added in,
/// which the login merge relies on. The record is shared: change the one that UserStateUtil hands out, then store it.
class MvPrivateUserStateData {
public:
    // The members, in stored order.
    QList<AlbumData> TileAlbumOrderAndData;
    OrderedMap<QString, int> Lootboxes;
    int TutorialMigrationPhase = 0;
    int TilesMigrationPhase = 0;
    bool CompletedGameTutorial = false;
    bool CompletedCurrencyTutorial = false;
    bool CompletedFirstChapterTutorial = false;
    bool ClaimedTutorialGems = false;
    bool ClaimedTutorialTickets = false;
    bool ClaimedStarterCoinsNew = false;
    bool ClaimedFirstTileback = false;
    bool ClaimedFirstCardPack = false;
    bool SelectedLanguageFirstTime = false;
    bool ResettingTutorial = false;
    OrderedMap<QString, HandyHintRecord> HandyHints;
    std::shared_ptr<SerializableDateTime> DailyRewardLastClaimDate;
    std::shared_ptr<SerializableDateTime> DailyRewardNextClaimDate;
    int DailyRewardStreak = 0;
    int TotalExp = 0;
    int CurrentLevel = 0;
    int CurrentExp = 0;
    int LastLevelCashedOut = 0;
    QList<TileBucket> GenericTileBuckets;
    QList<CardStackData> CardStacks;
    std::shared_ptr<SerializableDateTime> CardStackResetDate;
    int CardStacksManualRefreshAmount = 0;
    bool PurchasedStarterPack = false;
    DateTime AdFreeEndTime;
    bool ShownRepurchaseAdFree = false;
    bool ReceivedAdFreeViaGemPack = false;
    bool PurchasedAdFree = false;
    QString TimedGoalSocial = QString("");
    QString TimedGoalGameplay = QString("");
    int PvPChestValue = 0;
    int PvPChestLevel = -1;
    std::shared_ptr<SerializableDateTime> PvPChestResetDate;
    int DailyChallengeStreak = 0;
    int DailyChallengeOldStreak = 0;
    int DailyChallengeRePurchaseCount = 0;
    int DailyChallengeEditCounter = 0;
    std::shared_ptr<SerializableDateTime> DailyChallengeLastCompletedDate;
    std::shared_ptr<SerializableDateTime> DailyChallengeResetDate;
    bool ReceiveJFYChallenges = true;
    std::shared_ptr<SerializableDateTime> JustForYouSnoozeEnd;
    int ConsecutiveJFYRejections = 0;
    OrderedMap<QString, bool> Unlockables;
    OrderedMap<QString, int> Shards;
    OrderedMap<QString, std::shared_ptr<SerializableDateTime>> UnlockableUnlockDates;
    int EventMatchesWon = 0;
    int TotalClassicGamesPlayed = 0;
    int CurrentWinStreak = 0;
    QList<QString> UniqueFriendsMade;
    LocaleUtil::LOCALE PlayerLocale = LocaleUtil::LOCALE::none;
    OrderedMap<QString, QList<int>> RecentPvPScoresBlast;
    OrderedMap<QString, TrackedStatRecord> TrackedStats;
    QString LastUpdateNotesSeen = QString("");
    DateTime FirstLaunchDate;
    QList<QString> AttributionEvents;
    bool AttributionMigrated = false;
    QList<QString> SeasonalBundlesRedeemed;
    std::shared_ptr<LocalPreferences> Preferences = std::make_shared<LocalPreferences>();
    int TotalGemsSpent = 0;
    int TotalGamesPlayed = 0;
    int TotalTimesVisitedRewardsTab = 0;
    QString HighestPlayedGameVersion = QString("");
    int PvpVideosWatchedToday = 0;
    std::shared_ptr<SerializableDateTime> SwapVideosResetDate = std::make_shared<SerializableDateTime>();
    int GemsPurchased = 0;
    bool MadePaidSwapOnDayZero = false;
    bool ChangedNameFromGuest = false;
    QList<QString> CompleteEvents;
    OrderedMap<QString, int> EventCompletionAmounts;
    OrderedMap<QString, DateTime> EventCompletionTimes;
    OrderedMap<QString, bool> EventRoundCompletion;
    OrderedMap<QString, QList<int>> EventRoundRewarded;
    OrderedMap<QString, QList<int>> EventRoundsPlayed;
    OrderedMap<QString, OrderedMap<int, QString>> EventOpponents;
    OrderedMap<QString, OrderedMap<int, QList<int>>> EventRoundScores;
    OrderedMap<QString, int> JourneyCompletions;
    OrderedMap<QString, QList<int>> JourneyNeverEndingOrder;
    QList<QString> JourneysSeenTooltip;
    QList<SerializableDateTime> ResignationDates;
    DateTime ReturnGiftDate;

    /// The value under `statData` of that stat; -1 (logged) when the stat or the value is missing.
    qint64 GetTrackedStatData(const QString& statName, const QString& statData) const;
    /// Adds or replaces the value; a missing stat is logged and left missing.
    void SetTrackedStatData(const QString& statName, const QString& statData, qint64 value);
    QList<QString> GetAllTrackedStatNames() const { return TrackedStats.keys(); }
    /// The value under `hintData` of that hint; -1 (logged) when the hint or the value is missing.
    int GetHandyHintData(const QString& hintName, const QString& hintData) const;
    /// Adds or replaces the value; a missing hint is logged and left missing.
    void SetHandyHintData(const QString& hintName, const QString& hintData, int value);

    void Members(JsonMembers& member);
};
