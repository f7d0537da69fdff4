/*
 * Stands in for the player and the event runtime that event code reaches through Services, so
 * tests can set the clock, the stored records and the event lists directly. ProvidePlayer and
 * ProvideRuntime install a fresh fake and return it by its own type. Code under test then reads
 * the public fields through the overrides, and what it saves lands in fields the test can check.
 * Nothing leaves memory.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/StandardEventConfiguration.h"

#include <QMap>

/// A player whose records the test fills in, on a clock the test sets.
class FakePlayer : public EventPlayerState {
public:
    // While unset, the time follows Clock::UtcNow, so a test that compares dates sets it first.
    std::optional<DateTime> now;
    // The tests rely on 1 for English, 3 for German and 5 for Italian.
    int locale = 1;
    int level = 0;
    bool tutorialDone = true;
    // Records are looked up by identifier, and an event's identifier contains the language, so a
    // key made before a change of locale no longer matches after it.
    QMap<QString, int> completionAmounts;
    QMap<QString, QList<int>> roundRewarded;
    QMap<QString, DateTime> completionTimes;
    QMap<QString, bool> roundCompletion;
    QMap<QString, int> journeyCompletions;
    QMap<QString, QList<int>> neverEndingOrder;
    int writes = 0;
    int themeIndex = 0;
    std::optional<DateTime> themeDate;
    QString lastPvp;
    int bots = 30;

    DateTime ServerTime() const override { return now.value_or(Clock::UtcNow()); }
    int PlayerLocale() const override { return locale; }
    int CurrentLevel() const override { return level; }
    bool CompletedGameTutorial() const override { return tutorialDone; }
    std::optional<int> EventCompletionAmount(const QString& id) const override { return Find(completionAmounts, id); }
    // Without a record the list is empty, where the completion amounts give nullopt.
    QList<int> EventRoundRewarded(const QString& id) const override { return roundRewarded.value(id); }
    std::optional<DateTime> EventCompletionTime(const QString& id) const override { return Find(completionTimes, id); }
    bool EventRoundCompletion(const QString& id) const override { return roundCompletion.value(id); }
    std::optional<int> JourneyCompletions(const QString& id) const override { return Find(journeyCompletions, id); }
    std::optional<QList<int>> JourneyNeverEndingOrder(const QString& id) const override
    {
        return Find(neverEndingOrder, id);
    }
    void SetJourneyNeverEndingOrder(const QString& id, const QList<int>& order) override
    {
        neverEndingOrder[id] = order;
    }
    // Counting the calls is all that happens, so a test can tell that a save was asked for.
    void WriteToDiskAndServer() override { ++writes; }
    int JourneyThemeIndex() const override { return themeIndex; }
    // With no saved date the answer is one day before the server time, so it cannot equal the end
    // of an occurrence that is still running.
    DateTime JourneyThemeDateTime() const override { return themeDate.value_or(ServerTime().AddDays(-1)); }
    void SaveJourneyThemeIndex(int index) override { themeIndex = index; }
    void SaveJourneyDateTime(const DateTime& date) override { themeDate = date; }
    QString LastPlayedPVPEvent() const override { return lastPvp; }
    void SaveLastPlayedPvpEvent(const QString& name) override { lastPvp = name; }
    int BotPlayersCount() const override { return bots; }

private:
    template <class T>
    static std::optional<T> Find(const QMap<QString, T>& map, const QString& id)
    {
        // value() alone would give a default such as 0 for an unknown identifier, and callers
        // could not tell that from a stored 0.
        return map.contains(id) ? std::optional(map.value(id)) : std::nullopt;
    }
};

/// An event runtime holding the lists and modes the test gives it.
class FakeRuntime : public EventRuntime {
public:
    // The lists are independent: an event put in all does not show up in active by itself.
    QList<EventConfig> all, active, inactive;
    EventSettings settings;
    QStringList cleaned;
    /// The instant modes in the order of the full list: classic, triple play, bonus bonanza, foursome short and
    /// super high fives.
    QList<std::shared_ptr<StandardEventConfiguration>> instant = QList<std::shared_ptr<StandardEventConfiguration>>(5);
    bool blast = true;
    std::optional<CurrentRoomInfo> room;
    QStringList themedSets, completedSets;

    QList<EventConfig> AllEvents() const override { return all; }
    QList<EventConfig> ActiveEvents() const override { return active; }
    QList<EventConfig> InactiveEvents() const override { return inactive; }
    EventSettings Settings() const override { return settings; }
    // Notes the identifier and clears nothing, so the player's records keep their values.
    void CleanEventData(const QString& id) override { cleaned.append(id); }
    std::shared_ptr<StandardEventConfiguration> StandardPvpEventConfiguration() const override { return instant[0]; }
    std::shared_ptr<StandardEventConfiguration> TriplePlayPvpEventConfiguration() const override { return instant[1]; }
    std::shared_ptr<StandardEventConfiguration> BonusBonanzaPvpEventConfiguration() const override
    {
        return instant[2];
    }
    std::shared_ptr<StandardEventConfiguration> FoursomeShortPvpEventConfiguration() const override
    {
        return instant[3];
    }
    std::shared_ptr<StandardEventConfiguration> SuperHighFivesPvpEventConfiguration() const override
    {
        return instant[4];
    }
    bool ThemedSetExists(const QString& id) const override { return themedSets.contains(id); }
    bool IsThemedSetCompleted(const QString& id) const override { return completedSets.contains(id); }
    bool IsBlast() const override { return blast; }
    std::optional<CurrentRoomInfo> CurrentRoom() const override { return room; }
};

inline FakePlayer& ProvidePlayer()
{
    Services::Provide<EventPlayerState>(std::make_shared<FakePlayer>());
    // The cast holds because the line above has just provided a FakePlayer. No shared pointer is
    // kept here, so use the reference only while that fake stays provided.
    return static_cast<FakePlayer&>(Services::Get<EventPlayerState>());
}

inline FakeRuntime& ProvideRuntime()
{
    Services::Provide<EventRuntime>(std::make_shared<FakeRuntime>());
    return static_cast<FakeRuntime&>(Services::Get<EventRuntime>());
}

/// A date written as the records store it.
inline DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime(year, month, day, hour, minute, second);
}
