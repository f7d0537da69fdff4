#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "foundation/core/SerializableDateTime.h"
#include "game/modes/records/EventTypes.h"
#include "game/modes/rewards/EventReward.h"
#include "game/rules/MatchReport.h"
#include "playerstate/savedata/SaveDataRecords.h"
#include "shell/notifications/LocalNotification.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class DisplayUser;
class IPersistence;

/// The small state that belongs to this device and never travels with the user states. Each value has a key of
/// its own in the backend's main store, is read on first use, kept, and written through on every save. Objects are
/// handed out shared: change the one you are given and save it.
class SaveDataManager : public Singleton<SaveDataManager> {
    Q_OBJECT
public:
    using ActiveMatchMap = OrderedMap<QString, std::shared_ptr<MatchReport>>;
    using MessageCountMap = OrderedMap<qint64, qint64>;
    using VersusInfoMap = OrderedMap<QString, UserVersusInfo>;

    std::shared_ptr<IOSPermissionChecks> IosPermissionChecks();
    void SaveIOSPermissionChecks(std::shared_ptr<IOSPermissionChecks> record);

    std::shared_ptr<ActiveMatchMap> ActiveMatches();
    /// Written only while the backend is still there; when the application is closing only the cache changes.
    void SaveActiveMatches(std::shared_ptr<ActiveMatchMap> matches);

    /// Chat thread id -> time of the last previewed message, in seconds.
    std::shared_ptr<MessageCountMap> MessageCountCache();
    void SaveMessageCountCache(std::shared_ptr<MessageCountMap> counts);

    std::shared_ptr<QList<RewardedAdUsage>> RewardedAdWatches();
    void SaveRewardedAdWatched(std::shared_ptr<QList<RewardedAdUsage>> watches);
    std::shared_ptr<QList<RewardedAdUsage>> RewardedAdOffers();
    void SaveRewardedAdOffered(std::shared_ptr<QList<RewardedAdUsage>> offers);

    /// Opponent user name (display name, "#", digit tag: `DisplayUser::FullUsername`) -> head-to-head record.
    std::shared_ptr<VersusInfoMap> VersusInfo();
    void SaveUserVersusInfos(std::shared_ptr<VersusInfoMap> infos);
    /// Moves a record kept under an old name of this user to its current one, and takes its new picture.
    void CheckValidateUserVersusEntry(const DisplayUser* user);

    /// Read once a run.
    bool RatedGame();
    void SaveRatedGame();
    std::optional<DateTime> RateGameOffered();
    void SaveOfferedRatedGame(const DateTime& time);
    /// The rate prompt's bookkeeping, as its owner writes it; none when absent.
    /// The social feature's `RateGameController` reads and writes it as its `RateGameData`.
    std::shared_ptr<JsonValue> RateGameData();
    void SaveRateGameData(std::shared_ptr<JsonValue> data);
    void ClearRateGameData();

    /// The server clock's last learnt offset; zero is read from the store every time.
    TimeSpan LocalTimeOffset();
    void SaveLocalTimeOffset(TimeSpan offset);

    int SwapsBought();
    void SaveSwapBought(int count);
    int UsedSwaps();
    void SaveUsedSwap(int count);
    int RewardedVideoSwaps();
    void SaveRewardedVideoSwapBought(int count);
    int TotalAdsWatched();
    /// The fifteenth ad posts its attribution event once.
    void SaveTotalAdsWatched(int count);
    int LeaderboardEntriesWithTickets();
    void SaveEnteredLeaderboardWithTicket(int count);

    std::shared_ptr<QList<LocalNotification>> ScheduledNotifications();
    void SaveScheduledLocalNotifications(std::shared_ptr<QList<LocalNotification>> notifications);

    std::shared_ptr<SerializableDateTime> NextBrennBirthdaySocialPopupAvailableDate();
    void SaveBrennBirthdaySocialPopupAvailableDate(std::shared_ptr<SerializableDateTime> date);
    bool FollowedBrennBirthdaySocialPopup();
    void SaveFollowedBrennBirthdaySocialPopup();

    float TimeSpentInApp();
    /// Memory only, until SaveTimeSpentInApp.
    void UpdateTimeSpentInApp(float seconds);
    void SaveTimeSpentInApp();

    std::shared_ptr<QList<QString>> AppLinks();
    void SaveAppLinks(std::shared_ptr<QList<QString>> links);

    QString LastPlayedPVPEvent();
    /// Only a name is written; the cache always takes the text.
    void SaveLastPlayedPvpEvent(const QString& name);
    int JourneyThemeIndex();
    void SaveJourneyThemeIndex(int index);
    /// A day before the device's time when never saved.
    DateTime JourneyThemeDateTime();
    void SaveJourneyDateTime(const DateTime& time);

    /// The rewards of the last match not yet shown; none after they were cleared.
    std::shared_ptr<QList<Global::EventReward>> LastMatchRewards();
    /// Adds the rewards to the pending ones, an equal currency and item summed into one entry. An empty list changes
    /// nothing; none clears them.
    void SaveLastMatchRewards(const std::optional<QList<Global::EventReward>>& rewards);
    EventGameType LastMatchGameType();
    void SaveLastMatchGameType(EventGameType type);

    /// The claim of the daily gift that was doubled, as the claim's date in canonical text; empty when none. Not
    /// cached.
    QString DoubledDailyGiftClaim();
    void SaveDoubledDailyGiftClaim(const QString& claimDate);

    /// Not cached.
    int LastChapterRevealed();
    void SaveLastChapterRevealed(int index);

    OrderedMap<QString, QString> LoadCompleteEvents();

    /// For a player who never finished the first tutorial: forgets matches, ads, rivals, chat marks and notifications.
    void WipeAllData();

private:
    static IPersistence* Store();
    template <class T>
    std::shared_ptr<T> LoadJsonText(const QString& key);
    /// The cache, loaded on first use; a new T when nothing readable is stored.
    template <class T>
    const std::shared_ptr<T>& CachedJsonText(std::shared_ptr<T>& cache, const QString& key);
    template <class T>
    void SaveJsonText(const QString& key, const T& value, bool evenWhenEmpty = false);
    int LoadCounter(const QString& key);
    int CachedCounter(int& cache, const QString& key);
    void SaveCounter(const QString& key, int count);
    template <class T>
    T LoadPlain(const QString& key, const T& fallback);
    template <class T>
    void SavePlain(const QString& key, const T& value);

    std::shared_ptr<IOSPermissionChecks> _iosPermissionChecks;
    std::shared_ptr<ActiveMatchMap> _activeMatches;
    std::shared_ptr<MessageCountMap> _messageCountCache;
    std::shared_ptr<QList<RewardedAdUsage>> _rewardedAdWatches;
    std::shared_ptr<QList<RewardedAdUsage>> _rewardedAdOffers;
    std::shared_ptr<VersusInfoMap> _versusInfo;
    bool _ratedGame = false;
    bool _ratedGameRead = false;
    std::optional<DateTime> _rateGameOffered;
    TimeSpan _localTimeOffset;
    int _swapsBought = -1;
    int _usedSwaps = -1;
    int _rewardedVideoSwaps = -1;
    int _totalAdsWatched = -1;
    int _leaderboardEntriesWithTickets = -1;
    std::shared_ptr<JsonValue> _rateGameData;
    std::shared_ptr<QList<LocalNotification>> _scheduledNotifications;
    std::shared_ptr<SerializableDateTime> _nextBrennBirthdaySocialPopupAvailableDate;
    bool _followedBrennBirthdaySocialPopup = false;
    float _timeSpentInApp = -1;
    std::shared_ptr<QList<QString>> _appLinks;
    QString _lastPlayedPvpEvent;
    int _journeyThemeIndex = -1;
    DateTime _journeyThemeDateTime;
    std::shared_ptr<QList<Global::EventReward>> _lastMatchRewards;
    EventGameType _lastMatchGameType = EventGameType::None;
};
