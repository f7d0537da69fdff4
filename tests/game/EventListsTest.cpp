/*
 * Checks which of the runtime's inactive events EventUtil::GetUpcomingEvents lists for a given
 * time window: the soonest of each kind, by its next occurrence, and only if the player may enter
 * it. Each test sets the player's clock to the fixed Now, fills runtime.inactive and compares
 * names or start times. A result without a value means that there was no candidate at all, while
 * an empty list means that there were candidates but none was open to the player.
 */
#include "FakeEventHost.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

namespace {

// Noon, so an event from 6 to 10 o'clock is already over for the day.
const DateTime Now = At(2027, 3, 10, 12);

/// A daily event whose next occurrence starts `fromNow` after now; it is not running now.
template <class T>
std::shared_ptr<T> StartingIn(TimeSpan fromNow, const char* name)
{
    auto event = std::make_shared<T>();
    event->EventName = name;
    event->SetDates(Now + fromNow, Now + fromNow + TimeSpan(0, 6, 0, 0));
    return event;
}

std::shared_ptr<LeaderboardEventConfiguration> Totaliser(TimeSpan fromNow, const char* name)
{
    auto event = StartingIn<LeaderboardEventConfiguration>(fromNow, name);
    event->LeaderboardType = LeaderBoardTypes::AdditiveScore;
    return event;
}

std::shared_ptr<JourneysEventConfiguration> Journey(TimeSpan fromNow, const char* name, const char* themedSet = "")
{
    auto event = StartingIn<JourneysEventConfiguration>(fromNow, name);
    event->EventGameType = EventGameType::Journey;
    event->ThemedSetID = themedSet;
    return event;
}

QStringList Names(const std::optional<QList<EventUtil::UpcomingEvent>>& events)
{
    QStringList names;
    // A missing result and an empty list both give no names here, so tests that care about the
    // difference check the optional itself.
    for (const auto& [config, start] : events.value_or(QList<EventUtil::UpcomingEvent>()))
        names.append(config->EventName);
    return names;
}

} // namespace

TEST(EventLists, UpcomingEventsTakeTheSoonestOfEachKind)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Now;
    FakeRuntime& runtime = ProvideRuntime();
    const TimeSpan day = TimeSpan::FromDays(1);
    EXPECT_FALSE(EventUtil::GetUpcomingEvents(day * 3)) << "nothing at all gives nothing, not an empty list";

    runtime.inactive = {StartingIn<ShowdownEventConfiguration>(day * 5, "Later")};
    runtime.inactive.first()->EventGameType = EventGameType::Ladder;
    // The event starts in five days: too late for a window of three days, in time for one of six.
    EXPECT_FALSE(EventUtil::GetUpcomingEvents(day * 3));
    EXPECT_EQ(Names(EventUtil::GetUpcomingEvents(day * 6)), QStringList{"Later"});

    auto blitz = StartingIn<ShowdownEventConfiguration>(TimeSpan(0, 12, 0, 0), "Blitz");
    blitz->EventGameType = EventGameType::Ladder;
    blitz->TimeLimitType = TimeLimitTypes::Round;
    // The two totalisers are of one kind, so only the one a day away is listed. The blitz is a
    // kind of its own and does not compete with them.
    runtime.inactive = {Totaliser(day * 2, "Second"), Totaliser(day, "First"), blitz};
    EXPECT_EQ(Names(EventUtil::GetUpcomingEvents(day * 3)), (QStringList{"Blitz", "First"}));

    // The three plain journeys compete and the one an hour away wins. Holiday belongs to a themed
    // set and is listed beside it, although it starts later than all of them.
    runtime.inactive = {Journey(TimeSpan(0, 3, 0, 0), "Third"), Journey(TimeSpan(0, 1, 0, 0), "One"),
                        Journey(TimeSpan(0, 2, 0, 0), "Two"), Journey(TimeSpan(0, 5, 0, 0), "Holiday", "Xmas")};
    runtime.themedSets = {"Xmas"};
    EXPECT_EQ(Names(EventUtil::GetUpcomingEvents(day)), (QStringList{"One", "Holiday"}));
    // Once its set is completed, the themed journey is no longer offered.
    runtime.completedSets = {"Xmas"};
    EXPECT_EQ(Names(EventUtil::GetUpcomingEvents(day)), QStringList{"One"});
}

TEST(EventLists, FinishedEventsAreListedByTheirNextOccurrence)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Now;
    FakeRuntime& runtime = ProvideRuntime();

    // A daily showdown that ran this morning and whose rounds are all played: the next one starts tomorrow.
    auto showdown = std::make_shared<ShowdownEventConfiguration>();
    showdown->EventName = "Done";
    showdown->EventGameType = EventGameType::Ladder;
    // With a daily repeat, yesterday's dates also stand for today from 6 to 10, which is past at
    // noon.
    showdown->SetDates(At(2027, 3, 9, 6), At(2027, 3, 9, 10));
    showdown->RepeatIntervalDays = 1;
    showdown->ShowdownConfigurations->append(Global::ShowdownConfig());
    // One round is configured and one completion is recorded, which makes the event complete.
    player.completionAmounts[showdown->EventID()] = 1;
    ASSERT_TRUE(showdown->IsComplete());
    runtime.inactive = {showdown};
    const auto upcoming = EventUtil::GetUpcomingEvents(TimeSpan::FromDays(2));
    ASSERT_TRUE(upcoming);
    // This start is 42 hours after Now and so inside the window of two days.
    EXPECT_EQ(upcoming->first().second, At(2027, 3, 12, 6)); // GetStartTime alone would give the 11th
}

TEST(EventLists, AnEventPastItsLastOccurrenceIsNotUpcoming)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Now;
    FakeRuntime& runtime = ProvideRuntime();
    // Two occurrences, yesterday's and the day before's: the schedule steps on to one that never runs.
    auto over = Totaliser(TimeSpan(-2, 1, 0, 0), "Over");
    over->RepeatIntervalDays = 1;
    // The first start is 47 hours ago, on the 8th at 13:00, and the second on the 9th. The next
    // step, today at 13:00, would be a third occurrence, which a RepeatAmount of 2 rules out.
    over->RepeatAmount = 2;
    ASSERT_TRUE(over->IsOver());
    int counter = 0;
    ASSERT_GT(over->GetStartTime(false, counter), Now) << "the start still steps past the last occurrence";
    runtime.inactive = {over};
    EXPECT_FALSE(EventUtil::GetUpcomingEvents(TimeSpan::FromDays(3)));

    // 0 sets no limit, so the same event is listed again with its start an hour from now.
    over->RepeatAmount = 0;
    EXPECT_EQ(Names(EventUtil::GetUpcomingEvents(TimeSpan::FromDays(3))), QStringList{"Over"});
}

TEST(EventLists, UpcomingEventsMustBeOpenToThePlayer)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Now;
    FakeRuntime& runtime = ProvideRuntime();
    auto locked = Totaliser(TimeSpan::FromHours(2), "Locked");
    locked->EventEntryCosts->append({.Currency = Global::EventCurrencies::LevelRequirement, .Amount = 9});
    auto french = Totaliser(TimeSpan::FromHours(3), "French");
    // Open in French only, which is not the language played here, so it stays out even when the
    // level is high enough.
    french->AvailableLanguages = DictionaryCode::fr;
    auto typeless = Totaliser(TimeSpan::FromHours(1), "Typeless");
    typeless->LeaderboardType = LeaderBoardTypes::None;
    auto standard = StartingIn<StandardEventConfiguration>(TimeSpan::FromHours(1), "Plain");
    standard->EventGameType = EventGameType::Standard;
    runtime.inactive = {locked, french, typeless, standard};
    const auto none = EventUtil::GetUpcomingEvents(TimeSpan::FromDays(1));
    // Must have a value before the next line reads through it.
    ASSERT_TRUE(none) << "the typeless leaderboard and the plain mode were candidates";
    EXPECT_TRUE(none->isEmpty());
    // A level of 8 meets the requirement of 9, so the stored level runs one behind the number in
    // the entry cost.
    player.level = 8;
    EXPECT_EQ(Names(EventUtil::GetUpcomingEvents(TimeSpan::FromDays(1))), QStringList{"Locked"});
}
