/*
 * Pins how a repeating event finds the occurrence that counts at a given moment, and how
 * identifiers, journeys and entry rules build on that. The records take the time, the language and
 * the stored progress from the FakePlayer, and journeys look up their siblings in the FakeRuntime,
 * so a test provides these before it asks a record anything. Tests then move the clock or change
 * the player between calls, and the next call answers for the new state.
 */
#include "FakeEventHost.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

namespace {

// 2027-03-01 is a Monday.
const DateTime Monday = At(2027, 3, 1);
const DateTime Tuesday = At(2027, 3, 2);
const DateTime Wednesday = At(2027, 3, 3);
const DateTime Thursday = At(2027, 3, 4);

// An event whose first occurrence runs from Monday to Tuesday midnight and which repeats by the
// day. A repeatAmount of 0 means without end, while 2 means two occurrences in all, the first
// included.
std::shared_ptr<StandardEventConfiguration> Daily(int repeatAmount)
{
    auto event = std::make_shared<StandardEventConfiguration>();
    event->EventName = "Spring";
    // The length shows up as the Weekly at the front of the identifiers; the stepping comes from
    // RepeatIntervalDays.
    event->EventLength = EventLength::Weekly;
    event->SetDates(Monday, Tuesday);
    event->RepeatIntervalDays = 1;
    event->RepeatAmount = repeatAmount;
    return event;
}

} // namespace

TEST(EventSchedule, StepsThroughTheOccurrences)
{
    FakePlayer& player = ProvidePlayer();
    const auto unlimited = Daily(0);
    const auto twice = Daily(2);
    struct Case {
        const char* what;
        std::shared_ptr<StandardEventConfiguration> event;
        DateTime now, end, endBefore, start;
        // GetStartTime adds one to the counter for each step it takes: from 1, the two steps from
        // Monday to Wednesday give 3.
        int counterAfter;
        bool active;
    };
    // In the second row the end stops at Wednesday, after two occurrences, but the start still
    // steps on to Wednesday. The two meet and the event is not active.
    const Case cases[] = {
        {"Wednesday, unlimited", unlimited, Wednesday.AddHours(10), Thursday, Wednesday, Wednesday, 3, true},
        {"Wednesday, two occurrences", twice, Wednesday.AddHours(10), Wednesday, Tuesday, Wednesday, 3, false},
        // At the very end of the first occurrence the end has moved on but the start has not.
        {"Tuesday at midnight", unlimited, Tuesday, Wednesday, Tuesday, Monday, 1, true},
        {"within the first occurrence", unlimited, Monday.AddHours(5), Tuesday, Tuesday, Monday, 1, true},
        // Outside the first occurrence "the one before" is one step back, even when no step was taken.
        {"before the first occurrence", unlimited, Monday.AddDays(-3), Tuesday, Monday, Monday, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        player.now = test.now;
        EXPECT_EQ(test.event->GetEndDate(false), test.end);
        EXPECT_EQ(test.event->GetEndDate(true), test.endBefore);
        // The counter is changed through a reference, so it has to begin at 1 again for each row.
        int counter = 1;
        EXPECT_EQ(test.event->GetStartTime(false, counter), test.start);
        EXPECT_EQ(counter, test.counterAfter);
        EXPECT_EQ(test.event->IsActive(), test.active);
    }

    player.now = Wednesday.AddHours(10);
    EXPECT_EQ(twice->GetFinalEndDate(), Wednesday);
    EXPECT_TRUE(twice->IsOver());
    EXPECT_FALSE(unlimited->IsOver());
    EXPECT_EQ(unlimited->GetNextStartTime(false), Thursday);
    EXPECT_EQ(*unlimited->GetTimeLeft(), TimeSpan(0, 14, 0, 0));
}

TEST(EventSchedule, MonthsAreMeasuredFromTheDateStepped)
{
    EXPECT_EQ(EventUtil::GetDaysInMonths(1, At(2027, 1, 31)), 31);
    EXPECT_EQ(EventUtil::GetDaysInMonths(1, At(2027, 2, 28)), 28);
    EXPECT_EQ(EventUtil::GetDaysInMonths(1, At(2028, 2, 28)), 29);
    // A month counts as long as the one the date stands in. 31 January plus 31 days is already 3
    // March, so February's 28 days are passed over and March adds 31 more.
    EXPECT_EQ(EventUtil::GetDaysInMonths(2, At(2027, 1, 31)), 31 + 31); // 31 January, then 3 March

    FakePlayer& player = ProvidePlayer();
    StandardEventConfiguration monthly;
    monthly.SetDates(At(2027, 1, 1), At(2027, 1, 31));
    monthly.RepeatIntervalMonths = 1;
    player.now = At(2027, 3, 10);
    EXPECT_EQ(monthly.GetEndDate(false), At(2027, 4, 3)); // +31 to 3 March, +31 to 3 April
    EXPECT_EQ(monthly.GetEndDate(true), At(2027, 3, 3));
    int counter = 1;
    // The start moves by the days the end has moved. Stepping it by months of its own would give 1
    // March.
    EXPECT_EQ(monthly.GetStartTime(false, counter), At(2027, 3, 4)); // 1 January and the 62 days of two steps
    EXPECT_EQ(monthly.GetStartTime(true, counter), At(2027, 2, 1));

    // Minutes step the end, and the start follows at the first occurrence's length.
    StandardEventConfiguration hourly;
    hourly.SetDates(At(2027, 3, 10, 10), At(2027, 3, 10, 10, 30));
    hourly.RepeatIntervalMinutes = 60;
    player.now = At(2027, 3, 10, 12, 45);
    // 12:45 falls in the gap after 12:30, so the occurrence at hand is the coming one, 13:00 to
    // 13:30, and the event is not active yet.
    EXPECT_EQ(hourly.GetEndDate(false), At(2027, 3, 10, 13, 30));
    EXPECT_EQ(hourly.GetEndDate(true), At(2027, 3, 10, 12, 30));
    counter = 1;
    EXPECT_EQ(hourly.GetStartTime(false, counter), At(2027, 3, 10, 13));
    EXPECT_EQ(hourly.GetStartTime(true, counter), At(2027, 3, 10, 12));
    EXPECT_FALSE(hourly.IsActive());
    DateTime end;
    // The time passed in replaces the clock, which still stands at 12:45, and end receives the end
    // of the occurrence found.
    EXPECT_TRUE(hourly.ActiveAtTime(At(2027, 3, 10, 12, 10), end));
    EXPECT_EQ(end, At(2027, 3, 10, 12, 30));
    EXPECT_FALSE(hourly.ActiveAtTime(At(2027, 3, 10, 12, 45), end));
    // 15:30 is the first end, 10:30, plus five steps of 60 minutes; 15:00 is a start and not an
    // end.
    EXPECT_TRUE(hourly.EndsAtTime(At(2027, 3, 10, 15, 30)));
    EXPECT_FALSE(hourly.EndsAtTime(At(2027, 3, 10, 15, 0)));
    // With several intervals set, the next start adds them all.
    hourly.RepeatIntervalDays = 1;
    // Counted from 11 March 10:00, the day and the 60 minutes together give 12 March 11:00.
    EXPECT_EQ(hourly.GetNextStartTime(false), At(2027, 3, 11, 10).AddDays(1).AddMinutes(60));
}

TEST(EventSchedule, RecordsWithoutDatesAreNeverActive)
{
    ProvidePlayer();
    StandardEventConfiguration undated;
    undated.EventName = "Nowhere";
    // The capture has to exist before the call that logs.
    const CapturedLog log;
    EXPECT_EQ(undated.GetEndDate(false), DateTime());
    EXPECT_TRUE(log.Contains("EndTime was null for event: DailyNowhere"));
    int counter = 1;
    EXPECT_EQ(undated.GetStartTime(false, counter), DateTime());
    DateTime end;
    EXPECT_FALSE(undated.ActiveAtTime(Monday, end));
    EXPECT_FALSE(undated.EndsAtTime(Monday));
    EXPECT_FALSE(undated.IsActive());
}

TEST(EventSchedule, IdentifiersNameTheOccurrence)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Wednesday.AddHours(10);
    const auto event = Daily(0);
    // An identifier joins the length and name, the language, and the end of the occurrence. The
    // last four numbers are hour, day, month and year, here midnight on 4 March 2027.
    EXPECT_EQ(event->EventID(), "WeeklySpring;en;0,0,0,4,3,2027");
    player.locale = 3; // German
    EXPECT_EQ(event->EventID(), "WeeklySpring;de;0,0,0,4,3,2027");
    // Without the date, the room's name stays the same from one occurrence to the next.
    EXPECT_EQ(event->GetIDForMultiplayerRoom(), "WeeklySpring;de");
    EXPECT_EQ(event->GetEventID("sv", false, Monday.AddHours(3)), "WeeklySpring;sv;0,0,0,2,3,2027");
    // An empty DateTime means the player's clock: on Wednesday at 10:00 the occurrence before had
    // ended on Wednesday at midnight, hence the 3.
    EXPECT_EQ(event->GetEventID("sv", true, DateTime()), "WeeklySpring;sv;0,0,0,3,3,2027");

    const QString spring = "WeeklySpring;en;0,0,12,5,3,2021";
    EXPECT_EQ(EventUtil::GetEndDateFromEventID(spring), "2021-3-5 12:0:0");
    EXPECT_EQ(EventUtil::ParseEventDate("2021-3-5 12:0:0"), At(2021, 3, 5, 12));
    EXPECT_EQ(EventUtil::GetLanguageFromEventID(spring), "en");
    EXPECT_EQ(EventUtil::GetEventID("WeeklySpring;en", false, At(2021, 3, 5, 12).WithKind(DateTimeKind::Utc)), spring);

    // Neither a foreign language nor an occurrence already over rules an identifier out. What
    // counts is that an occurrence ends at that date: none ends at noon, and a number that cannot
    // be read matches nothing.
    EXPECT_TRUE(event->IdBelongsToThisEvent("WeeklySpring;fr;0,0,0,3,3,2027"));
    EXPECT_FALSE(event->IdBelongsToThisEvent("WeeklySpring;fr;0,0,12,3,3,2027"));
    EXPECT_FALSE(event->IdBelongsToThisEvent("WeeklySpring;fr;x,0,0,3,3,2027"));

    const QStringList others = EventUtil::GetOtherLanguageEventIds(spring);
    EXPECT_EQ(others.size(), 11);
    // The given identifier is in the list twice, so the 11 entries are at most ten different ones.
    EXPECT_EQ(others.count(spring), 2);
    EXPECT_EQ(others[1], "WeeklySpring;da;0,0,12,5,3,2021");
    EXPECT_TRUE(EventUtil::GetOtherLanguageEventIds("NoLanguage").isEmpty());
}

TEST(EventSchedule, IdentifiersFindTheirConfiguration)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Wednesday.AddHours(10);
    const auto spring = Daily(0);
    const auto swedishOnly = Daily(0);
    swedishOnly->AvailableLanguages = DictionaryCode::sv;
    // Both records share name and dates and differ in language alone. The Swedish one comes first,
    // so finding spring for en shows that the language is checked and the first name match is not
    // simply taken.
    const QList<EventConfig> configs{swedishOnly, spring};

    EXPECT_EQ(EventUtil::GetEventFromID("WeeklySpring;en;0,0,0,4,3,2027", configs), spring);
    EXPECT_EQ(EventUtil::GetAllEventsFromID("WeeklySpring;sv;0,0,0,4,3,2027", configs)->size(), 2);
    // Right name but no occurrence ends then: an empty list, not nothing.
    EXPECT_TRUE(EventUtil::GetAllEventsFromID("WeeklySpring;en;0,0,5,4,3,2027", configs)->isEmpty());
    // In turn: an unknown name, an unknown language, 31 February, a date without its year, and no
    // date at all.
    for (const char* id : {"WeeklyAutumn;en;0,0,0,4,3,2027", "WeeklySpring;xx;0,0,0,4,3,2027",
                           "WeeklySpring;en;0,0,0,31,2,2027", "WeeklySpring;en;0,0,0,4,3", "WeeklySpring;en"}) {
        EXPECT_EQ(EventUtil::GetEventFromID(id, configs), nullptr) << id;
        EXPECT_FALSE(EventUtil::GetAllEventsFromID(id, configs)) << id;
    }
}

namespace {

// Journeys made here share one identifier, so the player keeps a single progress and a single
// rotation for all of them.
std::shared_ptr<JourneysEventConfiguration> NeverEndingJourney(int rounds)
{
    auto journey = std::make_shared<JourneysEventConfiguration>();
    journey->EventGameType = EventGameType::Journey;
    journey->EventName = "Garden";
    journey->NeverEnding = true;
    journey->Theme = JourneysTheme::Easter;
    journey->SetDates(At(2027, 1, 1), At(2028, 1, 1));
    for (int round = 0; round < rounds; ++round)
        journey->RoundConfigurations->append(Global::JourneysConfig());
    return journey;
}

} // namespace

TEST(EventSchedule, NeverEndingJourneysTakeTurns)
{
    FakePlayer& player = ProvidePlayer();
    FakeRuntime& runtime = ProvideRuntime();
    const QList<std::shared_ptr<JourneysEventConfiguration>> siblings{NeverEndingJourney(3), NeverEndingJourney(4),
                                                                      NeverEndingJourney(5)};
    runtime.all = {siblings[0], siblings[1], siblings[2]};
    const QString id = siblings[0]->EventID();
    EXPECT_EQ(id, "DailyGarden;en;NeverEnd;");
    EXPECT_TRUE(siblings[0]->IdBelongsToThisEvent(id));

    runtime.settings.RandomizeNeverEnding = false;
    // Completions are counted across the rotation: 0 to 2 belong to the first journey with its 3
    // rounds and 3 to 6 to the second with its 4, so 4 makes the second active.
    player.journeyCompletions[id] = 4;
    EXPECT_EQ(QList<bool>({siblings[0]->IsActive(), siblings[1]->IsActive(), siblings[2]->IsActive()}),
              QList<bool>({false, true, false}));

    // A stored rotation for another number of journeys is replaced, and the progress in it forgotten.
    runtime.settings.RandomizeNeverEnding = true;
    player.neverEndingOrder[id] = {0, 1};
    player.journeyCompletions[id] = 0;
    // The new order is random, so the test counts the active journeys and does not name one.
    int active = 0;
    for (const auto& journey : siblings)
        active += journey->IsActive() ? 1 : 0;
    EXPECT_EQ(active, 1);
    EXPECT_EQ(player.neverEndingOrder[id].size(), 3);
    EXPECT_FALSE(runtime.cleaned.isEmpty());
    EXPECT_GT(player.writes, 0);

    runtime.all.clear();
    EXPECT_FALSE(siblings[0]->IsActive()) << "a journey with no sibling in the list";
}

TEST(EventSchedule, ANewRotationNeverRepeatsTheLastJourney)
{
    FakePlayer& player = ProvidePlayer();
    FakeRuntime& runtime = ProvideRuntime();
    for (int journey = 0; journey < 4; ++journey)
        runtime.all.append(NeverEndingJourney(3));
    const QString id = runtime.all[0]->EventID();
    QSet<int> placesOfTwo;
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Set anew for each attempt, because the call replaces it. The stored order ends with 2,
        // so a new one must not begin with 2.
        player.neverEndingOrder[id] = {0, 1, 3, 2};
        EventUtil::GenerateNeverEndingJourneyOrder(id);
        const QList<int> order = player.neverEndingOrder[id];
        // The parentheses around the set keep the macro from splitting it at its commas.
        ASSERT_EQ(QSet<int>(order.begin(), order.end()), (QSet<int>{0, 1, 2, 3}));
        EXPECT_NE(order.first(), 2);
        placesOfTwo.insert(int(order.indexOf(2)));
    }
    EXPECT_TRUE(placesOfTwo.contains(3)) << "a shuffle that does not begin with 2 may end with it";
    EXPECT_TRUE(placesOfTwo.contains(1) && placesOfTwo.contains(2));
}

TEST(EventSchedule, JourneySeedsAndAvatarsRepeat)
{
    FakePlayer& player = ProvidePlayer();
    JourneysEventConfiguration journey;
    journey.SetDates(At(2027, 3, 1), At(2027, 3, 20));
    player.now = At(2027, 3, 10);
    const int seed = journey.GetSeed();
    // The seed is the end date's ticks without their lowest 16 bits, cut to 32 bits and read as
    // signed, so it can be negative.
    EXPECT_EQ(seed, qint32(quint32(quint64(At(2027, 3, 20).Ticks()) >> 16)));
    player.journeyCompletions[journey.EventID()] = 2;
    EXPECT_EQ(journey.GetSeed(), seed + 2);
    EXPECT_EQ(journey.GetOpponentAvatarIndex(0), 0);
    EXPECT_EQ(journey.GetOpponentAvatarIndex(3), journey.GetOpponentAvatarIndex(3));
    EXPECT_LT(journey.GetOpponentAvatarIndex(3), player.bots);
}

TEST(EventSchedule, EntryNeedsTheLevelTheLanguageAndReplaysLeft)
{
    FakePlayer& player = ProvidePlayer();
    player.now = Wednesday.AddHours(10);
    const auto event = Daily(0);
    // The required level is stored among the entry costs, so the lookup has to pass over the 20
    // gems and take the 7.
    event->EventEntryCosts =
        QList<Global::EventEntryCost>{{.Currency = Global::EventCurrencies::Gem, .Amount = 20},
                                      {.Currency = Global::EventCurrencies::LevelRequirement, .Amount = 7}};
    EXPECT_EQ(event->GetRequiredLevel(), 7);
    player.level = 5;
    EXPECT_FALSE(event->HasRequiredLevel());
    // The player's level counts one lower than the requirement: 6 is enough for 7.
    player.level = 6;
    EXPECT_TRUE(event->HasRequiredLevel());
    EXPECT_TRUE(event->IsAvailable());

    event->AvailableLanguages = DictionaryCode::sv | DictionaryCode::en;
    EXPECT_TRUE(event->InCorrectLanguage());
    player.locale = 5; // Italian
    EXPECT_FALSE(event->InCorrectLanguage());
    EXPECT_FALSE(event->IsAvailable());
    player.locale = 1;

    event->LimitAmountOfReplays = true;
    event->AmountOfReplays = 2;
    // The count is kept under the identifier of the occurrence. With a limit of 2, one completion
    // leaves room for another and the second uses the limit up.
    player.completionAmounts[event->EventID()] = 1;
    EXPECT_TRUE(event->WithinReplayAmount());
    player.completionAmounts[event->EventID()] = 2;
    EXPECT_FALSE(event->WithinReplayAmount());
}
