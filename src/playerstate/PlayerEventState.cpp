/*
 * Gives the game modes one interface over four sources: the private user record, the server clock,
 * the device's save data and the local profiles. It keeps no state of its own, so each call reads
 * the source as it is now. Changes to the private record stay in memory until WriteToDiskAndServer
 * is called, while the journey theme and last PVP event go through SaveDataManager instead.
 */
#include "playerstate/PlayerEventState.h"

#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace {

// Copies the value out of the map, so the result stays valid when the record changes later. An
// absent key gives no value, which keeps it apart from a stored 0 or an empty list.
template <class Value>
std::optional<Value> Lookup(const OrderedMap<QString, Value>& map, const QString& key)
{
    const Value* found = map.find(key);
    return found ? std::optional<Value>(*found) : std::nullopt;
}

} // namespace

DateTime PlayerEventState::ServerTime() const
{
    return ServerTimeUtil::GetServerTime();
}

int PlayerEventState::PlayerLocale() const
{
    const auto preferences = UserStateUtil::Data()->Preferences;
    // Falls back to 0 when the record carries no preferences.
    return preferences ? int(preferences->PlayerLocale) : 0;
}

int PlayerEventState::CurrentLevel() const
{
    return UserStateUtil::Data()->CurrentLevel;
}

bool PlayerEventState::CompletedGameTutorial() const
{
    return UserStateUtil::Data()->CompletedGameTutorial;
}

std::optional<int> PlayerEventState::EventCompletionAmount(const QString& eventId) const
{
    return Lookup(UserStateUtil::Data()->EventCompletionAmounts, eventId);
}

QList<int> PlayerEventState::EventRoundRewarded(const QString& eventId) const
{
    // An event without an entry gives an empty list, so callers cannot tell it from one stored
    // with no rounds.
    return UserStateUtil::Data()->EventRoundRewarded.value(eventId);
}

std::optional<DateTime> PlayerEventState::EventCompletionTime(const QString& eventId) const
{
    return Lookup(UserStateUtil::Data()->EventCompletionTimes, eventId);
}

bool PlayerEventState::EventRoundCompletion(const QString& eventId) const
{
    // An event without an entry counts as not completed.
    return UserStateUtil::Data()->EventRoundCompletion.value(eventId, false);
}

std::optional<int> PlayerEventState::JourneyCompletions(const QString& eventId) const
{
    return Lookup(UserStateUtil::Data()->JourneyCompletions, eventId);
}

std::optional<QList<int>> PlayerEventState::JourneyNeverEndingOrder(const QString& eventId) const
{
    return Lookup(UserStateUtil::Data()->JourneyNeverEndingOrder, eventId);
}

void PlayerEventState::SetJourneyNeverEndingOrder(const QString& eventId, const QList<int>& order)
{
    // Changes only the record in memory. Call WriteToDiskAndServer afterwards to have the new
    // order stored.
    UserStateUtil::Data()->JourneyNeverEndingOrder.insert(eventId, order);
}

void PlayerEventState::WriteToDiskAndServer()
{
    // Hands over the whole private record, so it also carries changes made to it elsewhere since
    // the last write.
    UserStateUtil::WriteToDiskAndServer(UserStateUtil::Data());
}

int PlayerEventState::JourneyThemeIndex() const
{
    return SaveDataManager::Instance()->JourneyThemeIndex();
}

DateTime PlayerEventState::JourneyThemeDateTime() const
{
    return SaveDataManager::Instance()->JourneyThemeDateTime();
}

void PlayerEventState::SaveJourneyThemeIndex(int index)
{
    SaveDataManager::Instance()->SaveJourneyThemeIndex(index);
}

void PlayerEventState::SaveJourneyDateTime(const DateTime& time)
{
    SaveDataManager::Instance()->SaveJourneyDateTime(time);
}

QString PlayerEventState::LastPlayedPVPEvent() const
{
    return SaveDataManager::Instance()->LastPlayedPVPEvent();
}

void PlayerEventState::SaveLastPlayedPvpEvent(const QString& name)
{
    SaveDataManager::Instance()->SaveLastPlayedPvpEvent(name);
}

int PlayerEventState::BotPlayersCount() const
{
    return LocalProfileManager::getInstance()->BotPlayersCount();
}
