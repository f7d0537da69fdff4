/*
 * Checks the rules of a journey: what a loss costs, what a skip or a re-entry costs, and how long
 * the player waits between rounds. The rules are free functions over a round table and the
 * player's stored data, and the current time is passed in, so every case is fixed by its input.
 * The wait test builds on itself: each step changes the data left by the one before, so its order
 * matters.
 */
#include "events/journeys/JourneyRules.h"
#include "EventsTesting.h"
#include "engine/core/Texts.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"

using namespace JourneyRules;

namespace {

/// A journey of these entries; `true` marks a checkpoint.
Rounds Path(const QList<bool>& checkpoints)
{
    Rounds rounds;
    for (const bool checkpoint : checkpoints)
        rounds.append(Global::JourneysConfig{.IsCheckpoint = checkpoint});
    return rounds;
}

TimeSpan Span(int hours, int minutes, int seconds = 0)
{
    return TimeSpan(0, hours, minutes, seconds);
}

} // namespace

TEST(JourneyRules, ASkipIsPricedByTheHoursAndMinutesLeftPlusATenth)
{
    // The price is (hours + minutes / 60 + 0.1) times the hourly rate, rounded down. At rate 10, 5
    // minutes give 1.83 and so 1 gem, 6 minutes give exactly 2, and 2 h 30 min give 26. The added
    // tenth keeps the price at 1 even with nothing left to wait.
    const struct {
        TimeSpan left;
        int gems;
    } cases[] = {
        {Span(0, 0), 1},     {Span(0, 5), 1},   {Span(0, 6), 2},     {Span(0, 10), 2},           {Span(0, 30), 6},
        {Span(0, 54), 10},   {Span(0, 59), 10}, {Span(1, 0), 11},    {Span(2, 30), 26},          {Span(5, 0), 51},
        {Span(23, 59), 240}, {Span(0, 15), 3},  {Span(0, 0, 59), 1}, {TimeSpan(1, 0, 30, 0), 6}, // a 25-hour wait with
                                                                                                 // 24 h 30 min left:
                                                                                                 // the whole day is not
                                                                                                 // counted
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkipPrice(c.left, 10), c.gems) << c.left.TotalMinutes() << " minutes";
    EXPECT_EQ(SkipPrice(Span(0, 30), 20), 12) << "the rate comes from the settings";
}

TEST(JourneyRules, CheckpointsShowOnlyWhenSomeEntriesAreCheckpointsAndSomeAreNot)
{
    EXPECT_FALSE(DisplayCheckpoints(Path({true, true, true})));
    EXPECT_FALSE(DisplayCheckpoints(Path({false, false, false})));
    EXPECT_FALSE(DisplayCheckpoints({}));
    EXPECT_TRUE(DisplayCheckpoints(Path({false, true, false})));
}

TEST(JourneyRules, ALossFallsBackToTheCheckpointBelowAndIsOfferedReEntryOnlyOffCheckpoints)
{
    // Checkpoints at 0, 4 and 9 of twelve entries.
    const Rounds rounds = Path({true, false, false, false, true, false, false, false, false, true, false, false});
    // A loss at entry 7 falls back to the checkpoint at 4, so 7 - 4 = 3 levels are lost. The list
    // of rounds runs downwards, leaves out the lost entry itself and includes the checkpoint.
    EXPECT_EQ(LevelsLost(rounds, 7), 3);
    EXPECT_EQ(CheckpointAtOrBelow(rounds, 7, false), 4);
    EXPECT_EQ(RoundsFromPreviousCheckpoint(rounds, 7), (QList<int>{6, 5, 4}));
    EXPECT_TRUE(OffersReEntry(rounds, 7, false));
    EXPECT_FALSE(OffersReEntry(rounds, 4, false)) << "a loss on a checkpoint loses nothing";
    EXPECT_FALSE(OffersReEntry(rounds, 7, true)) << "only after a loss";
    EXPECT_FALSE(OffersReEntry(rounds, 7, std::nullopt)) << "nothing played yet";
    EXPECT_FALSE(OffersReEntry(rounds, 0, false));
    EXPECT_FALSE(OffersReEntry(Path({true, true, true}), 1, false)) << "no checkpoints shown, no offer";

    // Without a checkpoint below, the fall-back is to round 0.
    const Rounds early = Path({false, false, false, true, false});
    EXPECT_EQ(LevelsLost(early, 2), 2);
    EXPECT_EQ(CheckpointAtOrBelow(early, 2, false), 0);
    EXPECT_EQ(RoundsFromPreviousCheckpoint(early, 2), (QList<int>{1, 0}));
    // A table that shrank under the stored round gives no crash.
    EXPECT_EQ(LevelsLost(early, 9), 6);
    // Index 9 lies past the five entries. The levels lost are still counted down to the checkpoint
    // at 3, 9 - 3 = 6, but no re-entry is offered.
    EXPECT_FALSE(OffersReEntry(early, 9, false));
}

TEST(JourneyRules, TheReEntryPriceIsTheLastGemCost)
{
    Global::JourneysConfig round;
    EXPECT_EQ(ReEntryGemCost(round), 0);
    // Two gem costs check that the later one wins, 30 and neither 20 nor their sum; the ticket
    // cost is passed over.
    round.ReEntryCost = {
        {Global::EventCurrencies::Ticket, 5}, {Global::EventCurrencies::Gem, 20}, {Global::EventCurrencies::Gem, 30}};
    EXPECT_EQ(ReEntryGemCost(round), 30);
    round.ReEntryCost = {{Global::EventCurrencies::Ticket, 5}};
    EXPECT_EQ(ReEntryGemCost(round), 0);
}

TEST(JourneyRules, TheProgressBarFillsByRoundsWonAndAJourneyOfOneEntryFillsNothing)
{
    // The divisor is the last index, not the count: 3 / (11 - 1) = 0.3, so the bar is full at
    // round 10.
    EXPECT_FLOAT_EQ(Fill(3, 11), 0.3f);
    EXPECT_FLOAT_EQ(Fill(10, 11), 1.0f);
    EXPECT_FLOAT_EQ(Fill(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(Fill(0, 0), 0.0f);
}

TEST(JourneyRules, TheWaitFollowsTheLastRoundsResultAndASkipEndsEitherWait)
{
    JourneysEventConfiguration journey;
    journey.EventName = "Path";
    journey.EventGameType = EventGameType::Journey;
    // The list must be assigned before the two lines below dereference it. Entry 0 gets unequal
    // waits, 60 minutes after a win and 10 after a defeat, so the result shows which one was used.
    journey.RoundConfigurations = QList<Global::JourneysConfig>(3);
    (*journey.RoundConfigurations)[0].VictoryWaitTimeInMinutes = 60;
    (*journey.RoundConfigurations)[0].DefeatWaitTimeInMinutes = 10;
    MvPrivateUserStateData data;
    const DateTime now = TestStartTime;
    EXPECT_EQ(TimeTilCanPlay(journey, data, now), TimeSpan()) << "nothing played";

    const QString id = journey.EventID();
    // The three maps must share this key: the played index picks the round, the completion flag
    // picks its wait, and the completion time starts it. A win 45 minutes ago leaves 60 - 45 = 15
    // minutes.
    data.EventRoundsPlayed[id] = {0};
    data.EventCompletionTimes[id] = now.AddMinutes(-45);
    data.EventRoundCompletion[id] = true;
    EXPECT_NEAR(TimeTilCanPlay(journey, data, now).TotalMinutes(), 15, 0.01);
    EXPECT_EQ(SkipPrice(TimeTilCanPlay(journey, data, now), 10), 3);

    // Now 10 - 45 = -35 minutes. An elapsed wait is not clamped to zero, so "can play" has to be
    // tested as zero or below.
    data.EventRoundCompletion[id] = false;
    EXPECT_LT(TimeTilCanPlay(journey, data, now), TimeSpan()) << "the defeat wait is over";

    // A bought re-entry counts as a win: the victory wait of the lost round.
    data.EventRoundCompletion[id] = true;
    const TimeSpan before = TimeTilCanPlay(journey, data, now);
    // A skip is stored by moving the completion time back. Taking off just the 10-minute defeat
    // wait would leave 5 of the 15 minutes here, so the skipped wait must cover the victory wait
    // as well.
    data.EventCompletionTimes[id] = data.EventCompletionTimes[id] - SkippedWait(LastRoundPlayed(journey, data));
    EXPECT_GT(before, TimeSpan());
    EXPECT_LT(TimeTilCanPlay(journey, data, now), TimeSpan()) << "a skip ends the longer wait too";

    // A played round that the table no longer has is no last round.
    data.EventRoundsPlayed[id] = {7};
    // Index 7 is outside the three entries, so the lookup gives null and callers must check for
    // it. The wait is then exactly zero, although the completion time is long past.
    EXPECT_EQ(LastRoundPlayed(journey, data), nullptr);
    EXPECT_EQ(TimeTilCanPlay(journey, data, now), TimeSpan());
}

TEST(JourneyRules, CountdownsShowTheTwoLargestParts)
{
    // The expected texts come from the same translation keys, so this checks which key and which
    // two numbers are chosen, whatever the wording. Below a day the pair moves to hours and
    // minutes, below an hour to minutes and seconds.
    EXPECT_EQ(TimeRemainingText(TimeSpan(2, 5, 0, 0)), Translate("time_days_hours", 2, 5));
    EXPECT_EQ(TimeRemainingText(Span(20, 15)), Translate("time_hours_minutes", 20, 15));
    EXPECT_EQ(TimeRemainingText(Span(0, 9, 30)), Translate("time_minutes_seconds", 9, 30));
}
