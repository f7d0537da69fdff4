/*
 * Offers static calls that report named events, so game code can log from anywhere without holding
 * an object. The one piece of shared state is the list of hooks kept by the singleton instance;
 * when no instance exists, events are still sent but no hook runs. Data flows from a context
 * builder into an AnalyticsData, from there into LogEvent, and on to the private Send, which runs
 * the hooks and passes the result on. Calls that accept an enum are thin templates over a text
 * overload, which spares this header the definitions of those enums.
 */
#pragma once

#include "analytics/AnalyticsData.h"
#include "backend/CorvaneConfig.h"
#include "economy/rewards/RewardKinds.h"
#include "engine/scene/Singleton.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/rewards/EventReward.h"
#include "playerstate/savedata/SaveDataRecords.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupTypes.h"

#include <functional>

// These types appear below just as references, pointers and template arguments, for which a
// declaration is enough. The wrapper around TrackVars in the event type relies on C++20, where
// std::reference_wrapper accepts an incomplete type. Code that creates such objects or reads their
// members has to include the full definitions itself.
class TrackVars;
struct ProductData;
struct RequestPurchaseProduct2Params;
struct RankingUpdate;
struct RivalryBadgeInfo;
class MvRoom;
namespace Economy {
struct LootboxAndThemedSet;
class ProgressionRewardUnlockable;
class ProgressionRewardConsumable;
} // namespace Economy

/// The one door through which the game reports what happens in it. Each event has its own operation, which names it,
/// gathers its parameters and hands them to LogEvent; LogEvent sends it to the server's custom-event log and to the
/// analytics service. No operation fails or waits: what cannot be sent is logged and dropped.
///
/// The contexts describe the match or timed event the player is in: AddGameData the match, AddEventData an event,
/// GetEventAndAddGameData whichever the screen shows. An operation that adds its own keys first keeps them at the
/// analytics service, which takes the first MaxParameters of an event; the server always gets them all.
class AnalyticsInterface : public Singleton<AnalyticsInterface> {
    Q_OBJECT

public:
    /// A handler that adds tracking variables to the server's copy of every event.
    using ActionRef = std::function<void(TrackVars&)>;
    using TrackVarsEvent = Event<std::reference_wrapper<TrackVars>>;

    AnalyticsInterface();

    /// Its handlers run for every event, in the order they were added, before its parameters are added.
    TrackVarsEvent& OnPreprocessTrackVars() { return _onPreprocessTrackVars; }
    // The handler runs inside Send, within its try block: a std::exception thrown by it drops the
    // whole event for both receivers and does not reach the code that logged it. A handler should
    // not call LogEvent unguarded, since that raises the same event again and would recurse.
    Subscription AddPreprocessTrackVars(Owner owner, ActionRef handler);

    /// An event without parameters: the analytics service gets it with one empty parameter.
    static void LogEvent(const QString& name);
    // The data is read before the call returns, so a chain built in the argument list is fine. An
    // empty AnalyticsData is not the same as none: the service then gets an empty parameter list,
    // not the single empty parameter of the overload above.
    static void LogEvent(const QString& name, const AnalyticsData& eventData);

    /// 32 lower-case hexadecimal digits, new each time: it ties the events of one action together as "LinkID".
    static QString GetNewLinkID();

    // The contexts. Each adds to `data` and gives it back.
    static AnalyticsData& AddGameData(AnalyticsData& data, const EventConfig& eventConfig, bool finishedGame,
                                      bool wonGame);
    /// An empty `eventID` stands for the configuration's own.
    static AnalyticsData& AddEventData(AnalyticsData& data, const EventConfig& eventConfig, bool finishedGame,
                                       bool eventOver, const QString& eventID);
    // Looks in a fixed order: completed-leaderboard popup, event slide, loaded match, current
    // event. `wonGame` matters just for a match and `eventFinished` just for an event. With
    // nothing to describe, `data` comes back unchanged, so the caller's own keys are still sent.
    static AnalyticsData& GetEventAndAddGameData(AnalyticsData& data, bool finishedGame, bool eventFinished,
                                                 bool wonGame);
    /// "EN,SE" for English and Swedish; empty for none.
    static QString GetAvailableLanguageString(DictionaryCode language);

    // `page` becomes part of the event's name and is not sent as a parameter: "Stats" is logged as
    // "StatsOpened". Changing the text a caller passes therefore starts a differently named event.
    static void OnPageOpened(const QString& page);
    // Works like OnPageOpened with a longer suffix, so "Stats" is logged as "StatsTabOpened" and a
    // tab stays distinct from a page of the same name.
    static void OnTabOpened(const QString& tab);

    // The match.
    static void OnGameBegun(const EventConfig& eventConfig);
    // The caller hands over the report and the room here, whereas AddGameData looks up the current
    // ones itself. The two describe the same match only if the caller passes the current objects.
    static void OnGameStart(const EventConfig& eventConfig, const MatchReport& report, const MvRoom* room);
    static void OnGameFinished(const EventConfig& eventConfig, bool won, const QString& finishCondition,
                               int streakCount, const QList<RankingUpdate>& myRankings,
                               const QList<RankingUpdate>& opponentRankings);
    static void OnWordEntered(const QString& wordPlayed, int wordLength, int possibleLength, int swapsUsed,
                              int wordScore, int roundNumber, int totalRounds);
    // Apart from the word, all arguments are ints, so the compiler accepts them in any order. Keep
    // calls in step with this list, above all when a parameter is inserted in the middle. The
    // first seven match OnWordEntered.
    static void OnGameRound(const QString& wordPlayed, int wordLength, int possibleLength, int swapsUsed, int wordScore,
                            int roundNumber, int totalRounds, int round_free_continues, int round_paid_continues,
                            int round_rv_continues, int opponent_round_score, int opponent_running_score,
                            int running_score);
    static void OnRoundSkipped(int roundNumber, int totalRounds);
    static void OnUseStart();
    /// Also counts the swap on the device and posts the swap milestones.
    static void OnUseSwap(bool boughtSwap, const QString& storedTiles, bool rewardedVideo);
    static void OnUseHint(int hintLetterCount, int hintWordLength);
    static void OnResigned(const EventConfig& eventConfig);
    static void OnBackedOutOfGame(const EventConfig& eventConfig);
    static void OnFindNewRandomMatch();
    static void OnRematchClick();
    static void OnShuffleButtonClick();
    static void CorruptMatchFound(const QString& roomId, const QString& ourName, const QString& theirName);
    static void OnLettaroTooltipShown();
    static void OnTryFindOpponent();
    static void OnDidntFindOpponent();
    static void OnFoundOpponent(float timeToFind, bool isFriend);
    static void PausedWaitingForOpponent(float timeTilPause);

    // The shop, the currencies and the advertisements.
    static void OnStartPurchase(const ProductData& product, int amount, const QString& fromLocation);
    /// Then sends the purchase to attribution, with its revenue when `parameters` are given.
    static void OnPurchaseComplete(const ProductData& product, int amount,
                                   const RequestPurchaseProduct2Params* parameters, const QString& location);
    // Take `linkID` from GetNewLinkID once per action and pass the same value to each call that
    // reports a part of it. Asking for a new one per call would give every event a different ID,
    // and nothing would tie them together. `location` and `linkID` are both text, so swapping them
    // compiles.
    static void OnStartSpendCurrency(const ProductData* product, int amount, const QString& location,
                                     const QString& linkID);
    static void OnStartGiveCurrency(const ProductData* product, int amount, const QString& location,
                                    const QString& linkID);
    static void OnSpendCurrencyComplete(bool spending, const ProductData& product, int amount,
                                        const RequestPurchaseProduct2Params* parameters, const QString& location,
                                        const QString& linkID);
    static void OnShopOpened(bool popupShop, bool fromTab);
    static void OnShowAd(bool generatedRev, const QString& adInfo, const QString& adType);
    static void OnAdClick(const QString& adType);
    static void OnInterstitialWatched(bool clicked);
    static void OnRewardedVideoShown(const QString& videoType, const QString& rewardCurrency, int rewardAmount,
                                     bool clicked);
    static void OnRewardedVideoOffered(RewardedAdType adType, Global::EventCurrencies currency, int amount);
    static void OnRewardedVideoSwapOffered();
    static void OnMatchEndAdRewarded(int baseGems, int extraGems);
    static void OnShownRepurchaseAdFree();
    static void OnRepurchaseAdFree();

    // Rewards, the collection and progression.
    static void OnLevelUp(const QList<Global::EventReward>& rewards);
    static void OnLootboxOpen(const QString& lootBoxName, const QList<Global::EventReward>& rewards);
    static void OnCurrencyChestAwarded(const QList<Global::EventReward>& rewards,
                                       const Economy::LootboxAndThemedSet& lootboxAndSet, const QString& fromLocation,
                                       const QString& linkID);
    static void OnCardPackAwarded(const Economy::LootboxAndThemedSet& lootboxAndSet, const QString& fromLocation,
                                  const QString& linkID);
    static void OnCardsReceived(const QList<Global::EventReward>& rewards,
                                const Economy::LootboxAndThemedSet& lootboxAndSet,
                                const Economy::ProgressionRewardUnlockable& tileFed, const QString& fromLocation,
                                const QString& linkID);
    static void OnCardPackPurchased(const Economy::LootboxAndThemedSet& lootboxAndSet,
                                    CorvaneConfig::CurrencyId currency, int amount, const QString& fromLocation,
                                    const QString& linkID);
    static void OnCardStackPurchased(const Economy::ProgressionRewardConsumable& shard, int shardAmount,
                                     CorvaneConfig::CurrencyId currency, int currencyAmount,
                                     const QString& fromLocation, const QString& linkID);
    // All six arguments are text, so a mistake in their order goes unnoticed by the compiler. The
    // location and link ID come before the set and bucket here, not last as in the purchase and
    // award calls above.
    static void OnTilebackUnlocked(const QString& tilebackUnlocked, const QString& fromLocation, const QString& linkID,
                                   const QString& themedSet, const QString& genericBucket,
                                   const QString& genericBucketIndex);
    static void OnTilebackEquipped(const QString& tilebackEquipped);
    static void OnShardCompleted(const QString& shardCompleted, int shardsNeeded);
    static void OnClickCompleteAlbum(const QString& unlockableId, int gemsSpent);
    static void OnSpendCompleteAlbum(const QString& unlockableId, int gemsSpent);
    static void OnOpenTilesHub(int alertAmount);
    static void OnTilesHubFiltered(TilesFilterType filterType);
    static void OnProgressionTreeSlideOpened(int playerLevel, bool revealSequence);
    static void OnDoubleDailyReward(const QString& rewardCurrency, int rewardAmount);
    static void OnDailyRewardCollected(int rewardNumber, Global::EventCurrencies currency, int amount);
    static void OnAchievementComplete(const QString& statName, int statLevel, Global::EventCurrencies currency,
                                      int amount);
    static void OnAchievementCollected(const QString& statName, int statLevel, Global::EventCurrencies currency,
                                       int amount);

    // Timed events and the tutorial.
    static void OnEventSlideOpen(const EventConfig& config, const QString& location);
    static void OnUnlockShowdown(const EventConfig& eventConfig, bool skipVictoryWait, int gemsSpent);
    static void OnUnlockJourney(const EventConfig& eventConfig, bool skipVictoryWait, int gemsSpent);
    /// Also counts entries paid with tickets.
    static void OnPurchaseLeaderboardEntry(const EventConfig& eventConfig, const QString& currencySpent,
                                           int amountSpent);
    static void OnPurchaseSoloReEntry(const EventConfig& eventConfig, const QString& currencySpent, int amountSpent);
    static void OnPurchaseJourneyReEntry(const EventConfig& eventConfig, const QString& currencySpent, int amountSpent);
    // A configuration can stand for a repeating schedule, while `eventID` names one occurrence of
    // it. That matters for rewards collected after the event has ended, when the configuration's
    // own ID may already belong to another occurrence. AddEventData accepts such an ID and derives
    // the start and end times from it.
    static void OnCollectLeaderboardReward(const EventConfig& eventConfig, const QString& eventID,
                                           const QList<Global::EventReward>& rewards, const QString& linkID);
    static void OnCollectMultipleLeaderboardRewards(const QStringList& claimedEventIds,
                                                    const QList<Global::EventReward>& totalClaimedRewards,
                                                    const QString& linkID);
    // Here the rewards come before `eventID`, the reverse of OnCollectLeaderboardReward.
    static void OnEventRewardsCollected(const EventConfig& config, const QList<Global::EventReward>& rewards,
                                        const QString& eventID, bool eventFinished);
    static void OnEventGameRewardsCollected(const EventConfig& config, const QList<Global::EventReward>& rewards,
                                            bool eventFinished);
    static void OnSubmittedLeaderboardScore(const QString& roomID, const QString& eventID, int score);
    static void RecoverStreakDecision(bool didRecover, int dailyChallengeOldStreak, int dailyChallengeRePurchaseCount,
                                      int recoveryCost);
    static void OnCarouselBannerClicked(int pos, const QString& sortOrderTag, const QString& name);
    static void OnNewPlayerCarouselSwipe(int delta);
    /// Then the tutorial step of magic tracking.
    static void OnTutorialStageCompleted(const QString& tutorialSection, const QString& tutorialStep, int step,
                                         int totalStep);
    static void OnTutorialSkipped(const QString& tutorialSection, const QString& tutorialStep, int step, int totalStep);
    static void OnHandyHintShown(const QString& hintName, int hintLevel, int hintValue);
    static void OnTooltipShown(const QString& tooltipID);

    // Friends, chat, profiles and rating.
    static void OnAddFriend(const QString& friendID, const QString& addMethod);
    static void OnFoundFriend(qint64 userID);
    static void OnAddedFriend(qint64 userID, const QString& addMethod);
    static void OnFriendAccepted(qint64 userID);
    static void OnFriendRejected(qint64 userID);
    static void OnFriendRemove(qint64 userID);
    static void OnSendChatMessage(qint64 recipient, const QString& message);
    static void ChatMessagesSentThisGame(qint64 recipient, int amountOfMessages);
    static void OnChatPermissionChanged(bool enabledChat);
    static void OnSendChatKeywordAlert(qint64 recipient, const QString& message);
    static void OnBlockedUser(qint64 blockedUser);
    static void OnUnblockedUser(qint64 unblockedUser);
    static void OnReportUser(qint64 reportedUser, const QString& reason);
    static void OnInviteFriendDeeplink(const QString& fromLocation);
    /// `linkType` is a DynamicLinkTypes value.
    template <Enum LinkType>
    static void OnOpenFromDeeplink(const QString& sentFromUser, LinkType linkType)
    {
        // EnumName yields text, so this call picks the overload below instead of calling itself.
        // That overload may be declared later because member function bodies are compiled as if
        // the class were complete. The Enum constraint also keeps plain text arguments away from
        // the template.
        OnOpenFromDeeplink(sentFromUser, EnumName(linkType));
    }
    // Both forms end here. The link type is reported as text, so a caller that passes its own
    // string has to spell it as EnumName would if the values are to be grouped together.
    static void OnOpenFromDeeplink(const QString& sentFromUser, const QString& linkType);
    static void OnClickedProfilePicture();
    static void OnProfileTakePhoto();
    static void OnProfileChoosePhoto();
    static void OnProfileDeletePhoto();
    static void OnProfilePictureSet();
    /// `initType` is a ProfileAvatarNameInitType value: its Name page or its Avatar page.
    template <Enum InitType>
    static void OnProfilePickerShown(InitType initType)
    {
        // Forwards like OnOpenFromDeeplink: the enum becomes text, and the text selects the
        // overload below. Callers can pass the enum value directly while this header does not
        // depend on its definition.
        OnProfilePickerShown(EnumName(initType));
    }
    static void OnProfilePickerShown(const QString& initType);
    // The old name comes before the new one. Both are text, so the compiler would not notice them
    // being exchanged.
    static void OnNamePickerDismissed(bool changedName, const QString& oldName, const QString& newName,
                                      int gemsRewarded);
    static void OnAvatarPickerDismissed(const QString& avatarSelected, const QString& premadeAvatar);
    static void OnAvatarPicked(const QString& chooseType, const QString& avatarRef);
    static void OnFirstLogin(bool randomName);
    static void OnStatsPageOpened(qint64 opponentId, const QString& fromLocation, bool hasRivalry);
    static void OnRivalryBadgeLevelUp(const RivalryBadgeInfo& newBadge);
    static void OnShownRateGame();
    static void OnDismissRateGame();
    static void OnRatedGame(int stars);
    static void OnRatedGameTooLow(int stars);
    static void OnBrennBirthdaySocialMediaPopupDisplayed();
    static void OnBrennBirthdaySocialMediaFollowClicked();

    // The application around the game.
    static void FirstRunLocale(const QString& ourLocale, const QString& phoneLocale);
    static void OnOpenedFromNotification(const QString& notificationType);
    static void OnOpenPopup(PopupTypes popupType);
    static void OnSettingsOpen();
    static void OnChangeLanguage(const QString& oldLanguage, const QString& newLanguage);
    static void OnChangeJFYSetting(bool isEnabled);
    static void OnSnoozeJFYSetting();
    static void OnChangeSound(bool muted);
    static void OnHelpCenterOpen();
    /// A popup-dismissed handler that only stops listening.
    static void OnEnableNotifications(PopupTypes popupType);
    static void OnConnectionStatusChanged(bool online);
    // Ten floats in a row, with the total first and the single phases after it. Nothing but their
    // position tells them apart, so a phase added or moved here has to be changed in the same
    // place at each call.
    static void OnStartupSequenceDone(float total, float login, float loading, float refresh, float settings,
                                      float userState, float friends, float events, float products, float store);
    static void OnFreshUserDetectFail(bool hasUserName, const QString& userName, bool resettingTutorial);
    static void OnPlayerResetCatchDisk(const QString& stackTrace);
    static void OnPlayerResetCatchServer(const QString& stackTrace);
    static void OnUserStateDefaultSet(const QString& stackTrace);

private:
    // Both LogEvent overloads end here. A null `eventData` means an event without parameters and
    // takes a path of its own, which a pointer to an empty AnalyticsData does not. Being static,
    // it has to fetch the instance to reach the hooks, and it copes with there being none.
    static void Send(const QString& name, const AnalyticsData* eventData);

    // The only data member declared here, and the reason an instance is needed at all. Handlers
    // belong to the instance, so one added to it has no effect on events logged while Instance()
    // gives null.
    TrackVarsEvent _onPreprocessTrackVars;
};
