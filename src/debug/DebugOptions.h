#pragma once

#include "engine/core/Event.h"

#include <QList>
#include <QString>

#include <functional>

/// The debug panel's options: each a button that calls services of the game, grouped into pages and categories, and
/// a few numbers with their own fields. An option that needs something the game does not have right now (the match
/// screen, an event, a room) fails with a message that the panel shows; none but ForceCrash ends the game.
class DebugOptions {
public:
    struct Option {
        QString page;
        QString category;
        QString name;
        void (DebugOptions::*run)();
    };
    /// A whole number with a field of its own, between `min` and `max`.
    struct Property {
        QString page;
        QString category;
        QString name;
        QString label;
        int min = 0;
        int max = 1;
        int step = 1;
        int (DebugOptions::*get)() const;
        void (DebugOptions::*set)(int);
    };

    static DebugOptions& Current();
    static const QList<Option>& Options();
    static const QList<Property>& Properties();
    /// Runs the option of that name; its failure's message, or nothing when it ran.
    QString Run(const QString& name);
    int Get(const QString& property) const;
    void Set(const QString& property, int value);

    static inline Event<int> OnUserDataPageUpdatedEvent;
    static inline Event<> OnmCopyUserDataToClipboardEvent;
    static inline Event<> OnUpdateTranslationEvent;
    /// The name of a property whose value changed.
    Event<QString> PropertyChanged;

    // Options: Ads, Global, Events, Tutorial, User, Notifications.
    void TryShowInterstitial();
    void ForceShowInterstitial();
    void PlayRewardedVideo();
    void ResetAds();
    int LogHTTPBodies() const;
    void SetLogHTTPBodies(int on);
    void OutputCurrentIDFATestSegment();
    void ForceCrash();
    void ForceCrash2();
    void ForceNonFatal();
    void ShowNotificationAlert();
    void RefreshBackendClick();
    void ResetMigrationPhase();
    void RegenerateMatchReports();
    void ClearEventProgress();
    void ResetTutorial();
    void CopyPushTokenToClipboard();
    void CopyUserIDToClipboard();
    void RefreshEvents();
    void RemoveAllScheduledNotifications();
    void SchedulePVPChestReminder();
    void ScheduleDailyRewardReminder();
    void LogScheduledNotifications();
    void ClearIDFAShownPreferences();

    // PopupTest.
    void ShowLettaroBonusPopup();
    void ShowWhatsNewPopup();
    void ShowAllowNotifications();
    void ShowChallengeComplete();
    void ShowDailyReward();
    void ShowReturnGift();
    void ShowEventComplete();
    void ShowForceUpdate();
    void ShowGenericMessage();
    void ShowGenericError();
    void ShowIncentivisedAdLeaderboard();
    void ShowIncentivisedAdShop();
    void ShowTilesOverviewPopup();
    void ShowOverview();
    void ShowLevelUp();
    void ShowLevelUpNew();
    void ShowMiniShop();
    void ShowOutOfTime();
    void ShowRoundIntro();
    void ShowSkippedRound();
    void ShowUnlockableChest();
    void ShowThemedSetPopup();
    void ShowTutorialComplete();
    void ShowHintLettaroPopup();
    void ShowHintMakeWordsPopup();
    void ShowHintSubmitWordsPopup();
    void ShowHintMakeSwapsPopup();
    void ShowHintFindFriendsPopup();
    void ShowDailyChallengeTileUnlocked();
    void TryShowRateGame();
    void ResetRateGameData();
    void ForceShowRateGame();
    void ShowRivalryBadgePopup();
    void ShowZUNOPledgePopup();
    void ShowChapterUnlocked();
    void ShowChapterUnlockedFUTE();
    void ShowLeaderboardCompleteBlast();

    // Progression: Goals, Stats, Gameplay, Rewards, ThemedSets, Wipe Data, User State, Translations, Tiles.
    void CompleteTimedGoals();
    void UpdateLeaderboardPosNormal();
    void UpdateLeaderboardPosAdditive();
    int MatchmakingRating() const { return _matchMakingRating; }
    void SetMatchmakingRatingValue(int rating);
    void GetMatchmakingRating();
    void SetMatchmakingRating();
    void AutoWinGame();
    int JourneysLevel() const { return _journeysLevel; }
    void SetJourneysLevel(int level);
    void SetJourneyLevel();
    void GiveAllUnlockablesAndShards();
    void GiveExpToLevelUp();
    void GiveExpToAlmostLevelUp();
    void GiveExp();
    void GiveBiglyExp();
    void GiveSuperBiglyExp();
    void GiveTickets();
    void GiveGem();
    void GiveDust();
    void SpendAllTickets();
    void SpendAllGems();
    void OpenBronzeCurrencyChest();
    void OpenSilverCurrencyChest();
    void OpenGoldCurrencyChest();
    void OpenPlatinumLootbox();
    void OpenCommonCardPack();
    void OpenRareCardPack();
    void OpenEpicCardPack();
    void OpenRareThemedCardPack();
    void OpenFiveCommonCardPacks();
    void OpenGraduationCardPack();
    void OpenLootboxWithDirectlyWithIDs();
    void GetDailyRewardDay1();
    void GetDailyRewardDay5();
    void UnclaimDailyRewardDay();
    void WipeTileProgression();
    void WipeVersusInfos();
    void WipeUserVersusInfos();
    void WipeRivalriesProfileHintTest();
    void WipeHints();
    void TryMainMenuHint();
    void TryCardPackHint();
    void ResetTimedGoals();
    void ResetAllTrackedStats();
    void LeaveAllEventRooms();
    void UnlockDailyChallenge();
    int CurrentPage() const { return _currentUserDataPage; }
    void SetCurrentPage(int page);
    void CopyUserDataToClipboard();
    void UpdateTranslations();
    void ShowTestTileUnlockedUI();
    void ShowTestFileFamilyPopup();
    void ShowTileThemedSetPopup();
    void AwardWaterMelonTile();

private:
    DebugOptions() = default;
    void GrantExp(int amount);
    void Give(const QString& product, int amount);
    void OpenBox(const QString& boxId, bool delayRoll);
    void GrantDailyRewardDay(int index);

    int _currentUserDataPage = 0;
    int _journeysLevel = 0;
    int _matchMakingRating = 0;
};
