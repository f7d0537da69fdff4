/*
 * Makes an event of a list of rounds, where the completion count stored under the event's
 * identifier is also the index of the current round. Ordinary journeys keep the dated identifiers
 * of the base class. Never-ending ones use an undated identifier that several records can share,
 * and IsActive picks the one whose turn it is from the player's journey completions.
 */
#include "game/modes/records/JourneysEventConfiguration.h"

#include "engine/core/Random.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/RewardLists.h"
#include "game/modes/util/EventUtil.h"

void JourneysEventConfiguration::Members(JsonMembers& member)
{
    EventConfigurationBase::Members(member);
    member.WithDefault("ThemedSetID", ThemedSetID, QString(""));
    member("Updates Average Score", UpdateAverageScore);
    member("AverageScoreNormalizer", AverageScoreNormalizer);
    member("OverallGamePlayType", GamePlayType);
    member("RoundConfigurations", RoundConfigurations);
    member("Theme", Theme);
}

int JourneysEventConfiguration::RoundCount() const
{
    return RoundConfigurations ? int(RoundConfigurations->size()) : 0;
}

// A completion here is one finished round, so the limit is the number of rounds and
// AmountOfReplays plays no part.
int JourneysEventConfiguration::ReplayLimit() const
{
    return RoundCount();
}

QString JourneysEventConfiguration::NeverEndingID(const QString& languageCode) const
{
    return LengthAndName() + ";" + languageCode + ";NeverEnd;" + ThemedSetID;
}

QString JourneysEventConfiguration::EventID() const
{
    if (!NeverEnding)
        return EventConfigurationBase::EventID();
    return NeverEndingID(WordUtil::GetDictionaryCodeForLocaleAsString(EventPlayer().PlayerLocale()));
}

QString JourneysEventConfiguration::GetEventID(const QString& languageCode, bool eventFinished,
                                               const DateTime& activeTime) const
{
    if (NeverEnding)
        return NeverEndingID(languageCode);
    return EventConfigurationBase::GetEventID(languageCode, eventFinished, activeTime);
}

bool JourneysEventConfiguration::IdBelongsToThisEvent(const QString& eventID) const
{
    DateTime date;
    if (!NeverEnding)
        date = EventUtil::ParseEventDate(EventUtil::GetEndDateFromEventID(eventID)).value_or(DateTime());
    return GetEventID(EventUtil::GetLanguageFromEventID(eventID), true, date) == eventID;
}

void JourneysEventConfiguration::SetUpForUseInGame()
{
    EventConfigurationBase::SetUpForUseInGame();
    FillIfAbsent(RoundConfigurations);
    // The draw is given the end of the current occurrence, so the dates have to be set before this
    // runs.
    if (EventUtil::ThemeIsGeneric(Theme))
        Theme = EventUtil::GetRandomGenericTheme(GetEndDate(false));
}

void JourneysEventConfiguration::SetUpForExport()
{
    EventConfigurationBase::SetUpForExport();
    DropIfEmpty(RoundConfigurations);
}

bool JourneysEventConfiguration::IsActive() const
{
    if (!EventConfigurationBase::IsActive())
        return false;
    if (!NeverEnding)
        return true;

    const QString id = EventID();
    const int completions = EventPlayer().JourneyCompletions(id).value_or(0);
    const auto siblings = EventUtil::NeverEndingSiblings(id);
    // Has to come before the modulo below, which would otherwise divide by zero.
    if (siblings.isEmpty())
        return false;
    // Without shuffling, the turn follows the list: 7 completions among 3 siblings give index 1.
    // The record must be the very object in the list, not an equal copy.
    if (!EventsRuntime().Settings().RandomizeNeverEnding)
        return siblings[completions % siblings.size()].get() == this;

    QList<int> order = EventPlayer().JourneyNeverEndingOrder(id).value_or(QList<int>());
    if (order.size() != siblings.size()) {
        // A rotation made for another set of journeys says nothing about this one, nor does the progress in it.
        EventsRuntime().CleanEventData(id);
        EventUtil::GenerateNeverEndingJourneyOrder(id);
        order = EventPlayer().JourneyNeverEndingOrder(id).value_or(QList<int>());
        if (order.isEmpty())
            return false;
    }
    // The order maps a turn to a sibling: with 2, 0, 1 and 4 completions, position 1 names sibling
    // 0. The number comes from the player's data, so its range is checked before use.
    const int sibling = order[completions % order.size()];
    return sibling >= 0 && sibling < siblings.size() && IsSameEvent(*siblings[sibling]);
}

// Compares by value, so a copy of the record matches too. The identifier alone is not enough, as
// never-ending siblings share it.
bool JourneysEventConfiguration::IsSameEvent(const EventConfigurationBase& other) const
{
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(&other);
    const auto text = [](const std::optional<SerializableDateTime>& date) {
        return date ? date->DateString() : QString();
    };
    return journey && journey->EventID() == EventID() && journey->RoundCount() == RoundCount() &&
           journey->ThemedSetID == ThemedSetID && journey->NeverEnding == NeverEnding &&
           journey->GamePlayType == GamePlayType && text(journey->StartTime) == text(StartTime) &&
           text(journey->EndTime) == text(EndTime);
}

// A journey tied to a set stays open only while that set is uncompleted or that unlockable not yet
// acquired; an identifier known as neither closes it.
bool JourneysEventConfiguration::HolidayEventActive() const
{
    if (ThemedSetID.isEmpty())
        return true;
    const EventRuntime& runtime = EventsRuntime();
    if (runtime.ThemedSetExists(ThemedSetID))
        return !runtime.IsThemedSetCompleted(ThemedSetID);
    if (runtime.UnlockableExists(ThemedSetID))
        return !runtime.UnlockableAcquired(ThemedSetID);
    return false;
}

bool JourneysEventConfiguration::IsAvailable() const
{
    return EventConfigurationBase::IsAvailable() && HolidayEventActive();
}

int JourneysEventConfiguration::GetCurrentRoundNumber() const
{
    return EventPlayer().EventCompletionAmount(EventID()).value_or(0);
}

// With 5 rounds, 4 completions put the player on index 4, the last, and the journey is complete
// once index 4 is among the rewarded rounds.
bool JourneysEventConfiguration::IsComplete() const
{
    const int round = GetCurrentRoundNumber();
    return round >= RoundCount() - 1 && EventPlayer().EventRoundRewarded(EventID()).contains(round);
}

// Stays the same until the occurrence's end or the completion count changes. The addition is
// unsigned so that it wraps round instead of overflowing.
int JourneysEventConfiguration::GetSeed() const
{
    const auto endPart = quint32(quint64(GetEndDate(false).Ticks()) >> 16);
    const auto completions = quint32(EventPlayer().JourneyCompletions(EventID()).value_or(0));
    return qint32(endPart + completions);
}

// Repeats the draws from the same seed, so a round keeps its avatar without storing it, as long as
// the seed and the bot count hold. Round 3 takes the third draw; round 0 draws nothing and gives
// 0.
int JourneysEventConfiguration::GetOpponentAvatarIndex(int roundNumber) const
{
    Random generator(GetSeed());
    int index = 0;
    for (int draw = 0; draw < roundNumber; ++draw)
        index = generator.Range(0, EventPlayer().BotPlayersCount());
    return index;
}

// Only rounds added since the last call take the overall type: growing from 3 to 5 sets indexes 3
// and 4, and earlier rounds keep their own. After a removal just the remembered length goes down.
void JourneysEventConfiguration::OnChange()
{
    FillIfAbsent(RoundConfigurations);
    for (int round = _roundConfigLength; round < RoundConfigurations->size(); ++round)
        (*RoundConfigurations)[round].GamePlayType = GamePlayType;
    _roundConfigLength = int(RoundConfigurations->size());
}
