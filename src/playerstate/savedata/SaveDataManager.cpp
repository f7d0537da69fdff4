/*
 * Keeps small device-local values in the backend's key-value store and mirrors most of them in
 * members. Values take one of three forms, each with its own helpers: records turned into a JSON
 * text, integer counters, and plain typed values; a key has to be loaded in the form it was saved
 * in. Getters go to the store while their member still holds its unread marker, such as null or
 * -1, and savers usually replace the member too. Without a backend, loads fall back to defaults
 * and saves reach at most the members.
 */
#include "playerstate/savedata/SaveDataManager.h"

#include "backend/Corvane.h"
#include "connector/IPersistence.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "playerstate/needs/PlayerStateReports.h"
#include "playerstate/profile/DisplayUser.h"

namespace {

const QString RateGameOfferedFormat = "dd/MM/yyyy HH:mm:ss";

} // namespace

// Looked up on every access and never kept, because the backend can be gone while this object
// still lives, as when the application closes. Null means no store, and every caller here has to
// test for it.
IPersistence* SaveDataManager::Store()
{
    Corvane* corvane = Corvane::Existing();
    return corvane ? corvane->Persistence() : nullptr;
}

// The JSON-text values: the record's JSON is stored as a text of its own.
template <class T>
std::shared_ptr<T> SaveDataManager::LoadJsonText(const QString& key)
{
    IPersistence* store = Store();
    const auto text = store ? store->Get<QString>(key) : nullptr;
    if (!text || text->isEmpty())
        return nullptr;
    // A text that does not parse counts as absent: the error ends here as a warning and the caller
    // gets null, the same answer as for a missing key, an empty text or no backend.
    try {
        return std::make_shared<T>(FromJson<T>(text->toUtf8()));
    } catch (const JsonError& failure) {
        Log::Warning("[SaveDataManager]: {0} could not be read, using its default: {1}", key, failure.Message());
        return nullptr;
    }
}

// Returns a reference to the member itself, which callers copy into the shared pointer they
// return. The default is kept like a loaded record, so the result is not null and the store is
// asked once, unless a saver puts null in the cache.
template <class T>
const std::shared_ptr<T>& SaveDataManager::CachedJsonText(std::shared_ptr<T>& cache, const QString& key)
{
    if (!cache) {
        cache = LoadJsonText<T>(key);
        if (!cache)
            cache = std::make_shared<T>();
    }
    return cache;
}

// The value is usually a shared pointer, while LoadJsonText names the type behind it, so both must
// have the same JSON form. An empty text is dropped unless evenWhenEmpty is set, which leaves the
// earlier stored text in place.
template <class T>
void SaveDataManager::SaveJsonText(const QString& key, const T& value, bool evenWhenEmpty)
{
    const QString text = QString::fromUtf8(ToJson(value));
    IPersistence* store = Store();
    if (store && (evenWhenEmpty || !text.isEmpty()))
        store->PutSoon(key, text);
}

// Counters are numbers in the store, read back from their text so that anything else reads as 0.
int SaveDataManager::LoadCounter(const QString& key)
{
    IPersistence* store = Store();
    if (!store || !store->Contains(key))
        return 0;
    bool ok = false;
    // Surrounding blanks are accepted, but the rest must be a whole decimal number in int range: "
    // 7 " gives 7, while "7.5", letters or an overflowing number fail and give 0.
    const int count = store->GetRaw(key).trimmed().toInt(&ok);
    return ok ? count : 0;
}

// -1 marks a counter not read yet, so the members must start at -1; a missing counter becomes 0,
// which is then cached and not looked up again.
int SaveDataManager::CachedCounter(int& cache, const QString& key)
{
    if (cache == -1)
        cache = LoadCounter(key);
    return cache;
}

void SaveDataManager::SaveCounter(const QString& key, int count)
{
    if (IPersistence* store = Store())
        store->PutSoon(key, count);
}

template <class T>
T SaveDataManager::LoadPlain(const QString& key, const T& fallback)
{
    IPersistence* store = Store();
    const auto value = store ? store->Get<T>(key) : nullptr;
    return value ? *value : fallback;
}

template <class T>
void SaveDataManager::SavePlain(const QString& key, const T& value)
{
    if (IPersistence* store = Store())
        store->PutSoon(key, value);
}

std::shared_ptr<IOSPermissionChecks> SaveDataManager::IosPermissionChecks()
{
    return CachedJsonText(_iosPermissionChecks, "IOSPermissionChecks");
}

void SaveDataManager::SaveIOSPermissionChecks(std::shared_ptr<IOSPermissionChecks> record)
{
    SaveJsonText("IOSPermissionChecks", record);
    // Moved only after the save, which still needs the pointer to build the JSON; the other savers
    // that move keep the same order.
    _iosPermissionChecks = std::move(record);
}

std::shared_ptr<SaveDataManager::ActiveMatchMap> SaveDataManager::ActiveMatches()
{
    return CachedJsonText(_activeMatches, "ActiveMatches");
}

void SaveDataManager::SaveActiveMatches(std::shared_ptr<ActiveMatchMap> matches)
{
    if (Corvane::Existing())
        SaveJsonText("ActiveMatches", matches);
    _activeMatches = std::move(matches);
}

std::shared_ptr<SaveDataManager::MessageCountMap> SaveDataManager::MessageCountCache()
{
    return CachedJsonText(_messageCountCache, "ChatReadMessageCount");
}

void SaveDataManager::SaveMessageCountCache(std::shared_ptr<MessageCountMap> counts)
{
    SaveJsonText("ChatReadMessageCount", counts);
    _messageCountCache = std::move(counts);
}

std::shared_ptr<QList<RewardedAdUsage>> SaveDataManager::RewardedAdWatches()
{
    return CachedJsonText(_rewardedAdWatches, "AdUsage");
}

void SaveDataManager::SaveRewardedAdWatched(std::shared_ptr<QList<RewardedAdUsage>> watches)
{
    SaveJsonText("AdUsage", watches);
    _rewardedAdWatches = std::move(watches);
}

std::shared_ptr<QList<RewardedAdUsage>> SaveDataManager::RewardedAdOffers()
{
    return CachedJsonText(_rewardedAdOffers, "AdOffered");
}

void SaveDataManager::SaveRewardedAdOffered(std::shared_ptr<QList<RewardedAdUsage>> offers)
{
    SaveJsonText("AdOffered", offers);
    _rewardedAdOffers = std::move(offers);
}

std::shared_ptr<SaveDataManager::VersusInfoMap> SaveDataManager::VersusInfo()
{
    return CachedJsonText(_versusInfo, "UserVersusInfos");
}

void SaveDataManager::SaveUserVersusInfos(std::shared_ptr<VersusInfoMap> infos)
{
    SaveJsonText("UserVersusInfos", infos);
    _versusInfo = std::move(infos);
}

// Works on the member and does not load it, so it does nothing until VersusInfo or
// SaveUserVersusInfos has filled the cache. The user is matched by ID, since the key changes with
// the name: a record with UserID 7 under "Old#1" moves to "New#1" once the user with ID 7 carries
// that name.
void SaveDataManager::CheckValidateUserVersusEntry(const DisplayUser* user)
{
    if (!_versusInfo || !user || _versusInfo->isEmpty())
        return;
    const QString name = user->FullUsername();
    std::optional<QString> oldKey;
    // The loop only notes the key, and the map is changed after it, so no entry is removed while
    // being iterated. When several old names match, the last one in the map's order is taken.
    for (const auto& [key, info] : *_versusInfo)
        if (info.UserID == user->ID && key != name)
            oldKey = key;
    if (oldKey) {
        // When the current name has a record too, the moved one replaces it: it holds the longer history.
        const UserVersusInfo moved = _versusInfo->value(*oldKey);
        _versusInfo->remove(*oldKey);
        _versusInfo->insert(name, moved);
        Log::Info("<color=yellow>[SaveDataManager]: Replaced UVI named " + *oldKey + " with " + name + "</color>");
    }
    if (UserVersusInfo* current = _versusInfo->find(name); current && current->AvatarURL != user->imageURL) {
        current->AvatarURL = user->imageURL;
        Log::Info("<color=yellow>[SaveDataManager]: Updated avatar URL for user " + name + "</color>");
    }
    // Comes after the picture change, so a moved record is written with its new avatar address.
    if (oldKey)
        SaveUserVersusInfos(_versusInfo);
}

bool SaveDataManager::RatedGame()
{
    // A flag of its own is needed because false is also a real answer; with it, an unrated game is
    // looked up once and not on each call.
    if (!_ratedGameRead) {
        _ratedGameRead = true;
        _ratedGame = LoadPlain<bool>("RatedGame", false);
    }
    return _ratedGame;
}

void SaveDataManager::SaveRatedGame()
{
    SavePlain("RatedGame", true);
    _ratedGame = true;
    _ratedGameRead = true;
}

std::optional<DateTime> SaveDataManager::RateGameOffered()
{
    if (!_rateGameOffered) {
        const QString text = LoadPlain<QString>("RateGameOffered", QString());
        // The text must have the layout that SaveOfferedRatedGame writes, day before month and
        // whole seconds, so fractions of a second are lost. A missing or different text parses as
        // invalid and leaves the member empty, and the next call tries again.
        const QDateTime parsed = QDateTime::fromString(text, RateGameOfferedFormat);
        if (parsed.isValid())
            _rateGameOffered = DateTime(parsed.date().year(), parsed.date().month(), parsed.date().day(),
                                        parsed.time().hour(), parsed.time().minute(), parsed.time().second());
    }
    return _rateGameOffered;
}

void SaveDataManager::SaveOfferedRatedGame(const DateTime& time)
{
    SavePlain("RateGameOffered", time.ToString(RateGameOfferedFormat));
}

std::shared_ptr<JsonValue> SaveDataManager::RateGameData()
{
    // No default is made here, so null tells the caller that nothing readable is stored; a null is
    // not remembered, and the next call asks the store again.
    if (!_rateGameData)
        _rateGameData = LoadJsonText<JsonValue>("RateGameData");
    return _rateGameData;
}

void SaveDataManager::SaveRateGameData(std::shared_ptr<JsonValue> data)
{
    _rateGameData = data;
    SaveJsonText("RateGameData", data, true);
}

void SaveDataManager::ClearRateGameData()
{
    // Both must go: with only the member cleared, the next RateGameData call would load the old
    // data back from the store.
    _rateGameData = nullptr;
    if (IPersistence* store = Store())
        store->Remove("RateGameData");
}

TimeSpan SaveDataManager::LocalTimeOffset()
{
    if (_localTimeOffset == TimeSpan()) {
        const auto offset = LoadJsonText<TimeSpan>("LocalTimeOffset");
        _localTimeOffset = offset ? *offset : TimeSpan();
    }
    return _localTimeOffset;
}

void SaveDataManager::SaveLocalTimeOffset(TimeSpan offset)
{
    SaveJsonText("LocalTimeOffset", offset);
    _localTimeOffset = offset;
}

int SaveDataManager::SwapsBought()
{
    return CachedCounter(_swapsBought, "SwapsBought");
}

void SaveDataManager::SaveSwapBought(int count)
{
    SaveCounter("SwapsBought", count);
    _swapsBought = count;
}

int SaveDataManager::UsedSwaps()
{
    return CachedCounter(_usedSwaps, "UsedSwaps");
}

void SaveDataManager::SaveUsedSwap(int count)
{
    SaveCounter("UsedSwaps", count);
    _usedSwaps = count;
}

int SaveDataManager::RewardedVideoSwaps()
{
    return CachedCounter(_rewardedVideoSwaps, "RewardedVideoSwaps");
}

void SaveDataManager::SaveRewardedVideoSwapBought(int count)
{
    SaveCounter("RewardedVideoSwaps", count);
    _rewardedVideoSwaps = count;
}

int SaveDataManager::TotalAdsWatched()
{
    return CachedCounter(_totalAdsWatched, "TotalAdsWatched");
}

void SaveDataManager::SaveTotalAdsWatched(int count)
{
    SaveCounter("TotalAdsWatched", count);
    _totalAdsWatched = count;
    if (count == 15)
        PlayerReports().PostUniqueEvent("15 ads in total watched");
}

int SaveDataManager::LeaderboardEntriesWithTickets()
{
    return CachedCounter(_leaderboardEntriesWithTickets, "EnteredLeaderboardWithTicket");
}

void SaveDataManager::SaveEnteredLeaderboardWithTicket(int count)
{
    SaveCounter("EnteredLeaderboardWithTicket", count);
    _leaderboardEntriesWithTickets = count;
}

std::shared_ptr<QList<LocalNotification>> SaveDataManager::ScheduledNotifications()
{
    return CachedJsonText(_scheduledNotifications, "ScheduledLocalNotifications");
}

void SaveDataManager::SaveScheduledLocalNotifications(std::shared_ptr<QList<LocalNotification>> notifications)
{
    SaveJsonText("ScheduledLocalNotifications", notifications);
    _scheduledNotifications = std::move(notifications);
}

std::shared_ptr<SerializableDateTime> SaveDataManager::NextBrennBirthdaySocialPopupAvailableDate()
{
    if (!_nextBrennBirthdaySocialPopupAvailableDate) {
        _nextBrennBirthdaySocialPopupAvailableDate =
            LoadJsonText<SerializableDateTime>("BrennBirthdaySocialPopupAvailableDate");
        if (!_nextBrennBirthdaySocialPopupAvailableDate)
            _nextBrennBirthdaySocialPopupAvailableDate = std::make_shared<SerializableDateTime>();
    }
    return _nextBrennBirthdaySocialPopupAvailableDate;
}

void SaveDataManager::SaveBrennBirthdaySocialPopupAvailableDate(std::shared_ptr<SerializableDateTime> date)
{
    SaveJsonText("BrennBirthdaySocialPopupAvailableDate", date);
    _nextBrennBirthdaySocialPopupAvailableDate = std::move(date);
}

bool SaveDataManager::FollowedBrennBirthdaySocialPopup()
{
    if (!_followedBrennBirthdaySocialPopup)
        _followedBrennBirthdaySocialPopup = LoadPlain<bool>("FollowedBrennBirthdaySocialPopup", false);
    return _followedBrennBirthdaySocialPopup;
}

void SaveDataManager::SaveFollowedBrennBirthdaySocialPopup()
{
    SavePlain("FollowedBrennBirthdaySocialPopup", true);
    _followedBrennBirthdaySocialPopup = true;
}

float SaveDataManager::TimeSpentInApp()
{
    if (_timeSpentInApp == -1)
        _timeSpentInApp = LoadPlain<float>("TimeSpentInApp", 0);
    return _timeSpentInApp;
}

void SaveDataManager::UpdateTimeSpentInApp(float seconds)
{
    // Goes through the getter so that the stored total is loaded before the first addition: with
    // 120 stored, adding 30 gives 150, whereas adding to the unread marker -1 would give 29 and
    // lose the stored time.
    _timeSpentInApp = TimeSpentInApp() + seconds;
}

void SaveDataManager::SaveTimeSpentInApp()
{
    const float seconds = TimeSpentInApp();
    SavePlain("TimeSpentInApp", seconds);
    Log::Info("save time spent in app: {0}", seconds);
}

std::shared_ptr<QList<QString>> SaveDataManager::AppLinks()
{
    return CachedJsonText(_appLinks, "AppLinks");
}

void SaveDataManager::SaveAppLinks(std::shared_ptr<QList<QString>> links)
{
    SaveJsonText("AppLinks", links);
    _appLinks = std::move(links);
}

QString SaveDataManager::LastPlayedPVPEvent()
{
    if (_lastPlayedPvpEvent.isEmpty())
        _lastPlayedPvpEvent = LoadPlain<QString>("PreviousPVPEvent", QString(""));
    return _lastPlayedPvpEvent;
}

void SaveDataManager::SaveLastPlayedPvpEvent(const QString& name)
{
    if (!name.isEmpty())
        SavePlain("PreviousPVPEvent", name);
    _lastPlayedPvpEvent = name;
}

int SaveDataManager::JourneyThemeIndex()
{
    if (_journeyThemeIndex == -1)
        _journeyThemeIndex = LoadPlain<int>("JourneyThemeIndex", 0);
    return _journeyThemeIndex;
}

void SaveDataManager::SaveJourneyThemeIndex(int index)
{
    SavePlain("JourneyThemeIndex", index);
    _journeyThemeIndex = index;
}

DateTime SaveDataManager::JourneyThemeDateTime()
{
    if (_journeyThemeDateTime == DateTime::MinValue())
        _journeyThemeDateTime = LoadPlain<DateTime>("JourneyThemeDateTime", Clock::Now().AddDays(-1));
    return _journeyThemeDateTime;
}

void SaveDataManager::SaveJourneyDateTime(const DateTime& time)
{
    SavePlain("JourneyThemeDateTime", time);
    _journeyThemeDateTime = time;
}

QString SaveDataManager::DoubledDailyGiftClaim()
{
    return LoadPlain<QString>("DoubledDailyGiftClaim", QString());
}

void SaveDataManager::SaveDoubledDailyGiftClaim(const QString& claimDate)
{
    SavePlain("DoubledDailyGiftClaim", claimDate);
}

// Tells three stored states apart: no entry gives a new empty list, an entry holding no list
// (written when the rewards were cleared) gives null, and an entry with a list gives a copy of it.
// A null is not remembered, so after a clearing each call reads the store again.
std::shared_ptr<QList<Global::EventReward>> SaveDataManager::LastMatchRewards()
{
    if (!_lastMatchRewards) {
        using Stored = std::optional<QList<Global::EventReward>>;
        IPersistence* store = Store();
        const auto stored = store ? store->Get<Stored>("LastMatchRewards") : nullptr;
        if (!stored)
            _lastMatchRewards = std::make_shared<QList<Global::EventReward>>();
        else if (stored->has_value())
            _lastMatchRewards = std::make_shared<QList<Global::EventReward>>(**stored);
    }
    return _lastMatchRewards;
}

void SaveDataManager::SaveLastMatchRewards(const std::optional<QList<Global::EventReward>>& rewards)
{
    using Stored = std::optional<QList<Global::EventReward>>;
    // An empty optional is written and the key is not removed, because LastMatchRewards answers a
    // missing key with an empty list and a cleared one with null.
    if (!rewards) {
        SavePlain("LastMatchRewards", Stored());
        _lastMatchRewards = nullptr;
        return;
    }
    // Rewards still pending (a chest paid in mid-match, or a match whose rewards were never shown) are kept.
    if (rewards->isEmpty())
        return;
    const auto pending = LastMatchRewards();
    // Built on a copy, so a list already handed out by LastMatchRewards does not change under its
    // holder. Null pending rewards start an empty list.
    auto merged = std::make_shared<QList<Global::EventReward>>(pending ? *pending : QList<Global::EventReward>());
    // With 5 of one currency pending, 3 more of it with the same item id make one entry of 8,
    // while another item id adds a second entry. Repeats within the incoming list are summed too,
    // since each reward is looked up in the growing list.
    for (const Global::EventReward& reward : *rewards) {
        const auto same = std::find_if(merged->begin(), merged->end(), [&](const Global::EventReward& entry) {
            return entry.Currency == reward.Currency && entry.ItemId == reward.ItemId;
        });
        if (same == merged->end()) {
            merged->append(reward);
            continue;
        }
        Log::Info("<color=blue>Merged into last match rewards - " + QString::number(same->Amount) + " " +
                  EnumName(reward.Currency) + "</color>");
        same->Amount += reward.Amount;
    }
    SavePlain("LastMatchRewards", Stored(*merged));
    _lastMatchRewards = merged;
}

EventGameType SaveDataManager::LastMatchGameType()
{
    if (_lastMatchGameType == EventGameType::None)
        _lastMatchGameType = LoadPlain<EventGameType>("LastMatchGameType", EventGameType::None);
    return _lastMatchGameType;
}

void SaveDataManager::SaveLastMatchGameType(EventGameType type)
{
    SavePlain("LastMatchGameType", type);
    _lastMatchGameType = type;
}

int SaveDataManager::LastChapterRevealed()
{
    return LoadPlain<int>("LastChapterRevealed", -1);
}

void SaveDataManager::SaveLastChapterRevealed(int index)
{
    SavePlain("LastChapterRevealed", index);
}

OrderedMap<QString, QString> SaveDataManager::LoadCompleteEvents()
{
    IPersistence* store = Store();
    const auto text = store ? store->Get<QString>("EventCompletion") : nullptr;
    if (!text || text->isEmpty())
        return {};
    try {
        return FromJson<OrderedMap<QString, QString>>(text->toUtf8());
    } catch (const JsonError& failure) {
        Log::Error("Could not deserialize complete events: {0}, string: {1}", failure.Message(), *text);
        return {};
    }
}

// Goes through the savers so that store and members change together. Each gets a new empty object,
// so lists and maps handed out earlier keep their content, and a holder that saves one puts the
// old data back. Counters, rating state and pending rewards stay.
void SaveDataManager::WipeAllData()
{
    SaveActiveMatches(std::make_shared<ActiveMatchMap>());
    SaveRewardedAdWatched(std::make_shared<QList<RewardedAdUsage>>());
    SaveRewardedAdOffered(std::make_shared<QList<RewardedAdUsage>>());
    SaveUserVersusInfos(std::make_shared<VersusInfoMap>());
    SaveMessageCountCache(std::make_shared<MessageCountMap>());
    SaveScheduledLocalNotifications(std::make_shared<QList<LocalNotification>>());
    // Only the cache: the stored name is read again on next use.
    SaveLastPlayedPvpEvent("");
}
