/*
 * Reads the event table from its properties entry and checks it as data, with no game started. A
 * helper turns the table into a flat list of configurations, and each test builds its own list
 * from it. One test checks the fields of every entry according to its kind, the other moves the
 * clock through about three years and asks which events are active.
 */
#include "engine/core/Clock.h"
#include "game/modes/assets/MorvaleEventBuilder.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

// The served event schedule: every kind in rotation for ever, so that something is always on.

namespace {

QList<EventConfig> Schedule()
{
    QList<EventConfig> events;
    const MorvaleEventBuilder served = MorvaleEventBuilder::FromTable("properties/EventConfiguration");
    // The configurations are shared pointers, so the returned list keeps them alive after the
    // builder is destroyed.
    for (const MorvaleEvent& event : served.EventData())
        events.append(event.EventConfig());
    return events;
}

} // namespace

TEST(EventSchedule, EveryKindRunsByTheRulesOfItsKind)
{
    QList<MVEventType> kinds;
    bool neverEndingJourney = false, timedJourney = false;
    for (const EventConfig& config : Schedule()) {
        SCOPED_TRACE(config->EventName.toStdString());
        kinds.append(EventUtil::GetEventType(*config));
        EXPECT_FALSE(config->EventName.contains(';')) << "the name is part of every id";
        // Counts how many interval units are set: 7 days with no minutes or months gives 1, while
        // days and months together give 2 and fail.
        const int intervals = int(config->RepeatIntervalDays > 0) + int(config->RepeatIntervalMinutes > 0) +
                              int(config->RepeatIntervalMonths > 0);
        EXPECT_EQ(intervals, 1);
        EXPECT_EQ(config->RepeatAmount, 0) << "repeats for ever";
        if (const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(config.get())) {
            EXPECT_EQ(showdown->OpponentType, OpponentType::Bot);
            // An empty list would let the loop below pass without checking a single round.
            ASSERT_FALSE(showdown->ShowdownConfigurations->isEmpty());
            for (const Global::ShowdownConfig& round : *showdown->ShowdownConfigurations) {
                EXPECT_GE(round.AIDifficulty, 1) << "the bot's difficulty runs from 0 to 100";
                EXPECT_LE(round.AIDifficulty, 100);
            }
            // Showdowns face a bot, so they must not reach the check below for no opponent.
            continue;
        }
        EXPECT_EQ(config->OpponentType, OpponentType::None);
        if (const auto* solo = dynamic_cast<const SoloEventConfiguration*>(config.get())) {
            ASSERT_EQ(solo->EventRewards->size(), 1) << "the final reward is one box";
            EXPECT_EQ(solo->EventRewards->first().Currency, Global::EventCurrencies::Lootbox);
            EXPECT_EQ(solo->EventRewards->first().Amount, 1);
        }
        if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(config.get())) {
            (journey->NeverEnding ? neverEndingJourney : timedJourney) = true;
            // Stops the test before last() could be called on an empty list.
            ASSERT_GE(journey->RoundConfigurations->size(), 2);
            EXPECT_EQ(journey->RoundConfigurations->last().NodeLocation, NodeLocation::Final);
            for (const Global::JourneysConfig& round : *journey->RoundConfigurations)
                EXPECT_NE(round.GamePlayType, GamePlayType::Classic);
        }
    }
    for (MVEventType kind : {MVEventType::Highscore, MVEventType::Totaliser, MVEventType::Showdown, MVEventType::Blitz,
                             MVEventType::Solo, MVEventType::Journey})
        EXPECT_TRUE(kinds.contains(kind)) << EnumName(kind);
    EXPECT_TRUE(neverEndingJourney);
    EXPECT_TRUE(timedJourney);
}

TEST(EventSchedule, SomethingIsOnAtEveryHourForYearsAndEveryEventComesBack)
{
    const QList<EventConfig> events = Schedule();
    // Counts start at zero and share their index with the events list.
    QList<int> timesOn(events.size());
    // Shifting by the target minus the present makes the clock read midnight UTC on that day,
    // whenever the test runs.
    Clock::Shift(DateTime(2027, 1, 14, 0, 0, 0, DateTimeKind::Utc) - Clock::UtcNow());
    // 26352 hours in steps of three make 8784 samples.
    for (int hour = 0; hour < 3 * 366 * 24; hour += 3) {
        bool any = false;
        // The qualified call runs the base class's IsActive even where a kind overrides it.
        for (qsizetype at = 0; at < events.size(); ++at)
            if (events[at]->EventConfigurationBase::IsActive()) {
                ++timesOn[at];
                any = true;
            }
        ASSERT_TRUE(any) << Clock::UtcNow().ToString().toStdString();
        Clock::Shift(TimeSpan::FromHours(3));
    }
    // An event that was never active in any sample fails here by name, even if others covered its
    // time.
    for (qsizetype at = 0; at < events.size(); ++at)
        EXPECT_GT(timesOn[at], 0) << events[at]->EventName;
}
