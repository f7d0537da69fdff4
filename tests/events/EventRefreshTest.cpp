/*
 * Runs event refreshes against a fake server and checks the controller's lists, the server's rooms
 * and the player's stored progress. Event data is served before the world starts, because the
 * controller builds its lists from it. Moving the clock ends occurrences; the next online refresh
 * then rolls the lists over and wipes progress that belongs to no live event or room. Rooms have a
 * refresh of their own, which sorts finished ones and leaves those that are done with. Leaving may
 * take some frames, so tests wait for it before they assert.
 */
#include "EventsTesting.h"
#include "game/modes/util/EventUtil.h"
#include "shell/model/Model.h"

namespace {

// The definition is not yet set up for use in the game. Tests that serve it leave that to the
// controller; the one helper that joins a room with it directly calls SetUpForUseInGame itself.
std::shared_ptr<LeaderboardEventConfiguration> Leaderboard(const QString& name, EventLength length, double startDays,
                                                           double endDays, int repeatDays)
{
    auto config = std::make_shared<LeaderboardEventConfiguration>();
    config->EventName = name;
    config->EventGameType = EventGameType::Leaderboard;
    config->EventLength = length;
    config->MaxPeopleInLeaderboard = 50;
    config->SetDates(TestStartTime.AddDays(startDays), TestStartTime.AddDays(endDays));
    config->RepeatIntervalDays = repeatDays;
    return config;
}

// Gives the first match, or null if there is none. The tests use the result without a check, so
// the event must be in the list they pass.
EventConfig Named(const QList<EventConfig>& events, const QString& name)
{
    for (const EventConfig& config : events)
        if (config->EventName == name)
            return config;
    return nullptr;
}

QStringList Names(const QList<EventConfig>& events)
{
    QStringList names;
    for (const EventConfig& config : events)
        names.append(config->EventName);
    return names;
}

/// A weekly highscore that started two days ago, repeating every week.
const auto WeeklyCup = [] { return Leaderboard("Cup", EventLength::Weekly, -2, 5, 7); };

} // namespace

TEST(EventRefresh, RefreshesOnlyWithAKnownClockAndOnlineKeepsTheListsOffline)
{
    EventsWorld world;
    auto bot = std::make_shared<StandardEventConfiguration>();
    bot->EventName = "ServedBot";
    bot->EventGameType = EventGameType::Standard;
    world.Serve("StandardBotEvent", EventUtil::GetEventExport(*bot).toUtf8());
    world.Serve("EventConfiguration", List({WeeklyCup()}));
    EventController& controller = *EventController::Instance();
    int refreshes = 0;
    controller.OnEventsRefresh.Subscribe(Owner::Process(), [&] { ++refreshes; });
    controller.RefreshEvents();
    EXPECT_EQ(refreshes, 0) << "the server clock is not known yet";

    world.Start();
    ASSERT_TRUE(RunUntil([&] { return controller.ReceivedSettings(); }))
        << "once the clock is learnt and both backends stand";
    controller.RefreshEvents();
    EXPECT_EQ(Names(controller.ActiveEvents()), QStringList{"Cup"});
    EXPECT_EQ(controller.StandardBotEventConfiguration()->EventName, "ServedBot");
    // The start may already have caused refreshes, so the count so far serves as a baseline and
    // the later checks are relative to it.
    const int online = refreshes;
    EXPECT_GE(online, 1);

    // The connection goes first, then the time. Cup ran from day -2 to day 5, so on day 6 an
    // online refresh would have replaced it; the unchanged list shows that the offline call did
    // not touch it.
    world.player.server.http->reachable = false;
    Clock::Shift(TimeSpan::FromDays(6)); // the occurrence is over
    controller.RefreshEvents();
    EXPECT_EQ(refreshes, online) << "an offline refresh raises nothing";
    EXPECT_EQ(Names(controller.ActiveEvents()), QStringList{"Cup"}) << "and keeps the lists";

    world.player.server.http->reachable = true;
    controller.RefreshEvents();
    EXPECT_EQ(refreshes, online + 1);
    // Back online, Cup moves on to the week from day 5 to day 12, so its id can no longer be that
    // of the week that ran out.
    EXPECT_NE(controller.ActiveEvents().first()->EventID(),
              Named(controller.AllEvents(), "Cup")->GetEventID("en", true, DateTime()))
        << "the next occurrence";
}

TEST(EventRefresh, MovingTheClockRollsEventsOverAndWipesTheLastOccurrence)
{
    EventsWorld world;
    // Runs from one hour before the start to one hour after it, so a shift of two hours ends it
    // while Cup goes on.
    auto tally = Leaderboard("Tally", EventLength::HalfDay, -1.0 / 24, 1.0 / 24, 1);
    tally->LeaderboardType = LeaderBoardTypes::AdditiveScore;
    world.Serve("EventConfiguration", List({WeeklyCup(), tally}));
    world.Start();
    EventController& controller = *world.controller;
    controller.RefreshEvents();
    EXPECT_EQ(Names(controller.ActiveEvents()), (QStringList{"Tally", "Cup"})) << "the one ending soonest first";
    const QString thisWeek = Named(controller.ActiveEvents(), "Cup")->EventID();
    auto record = world.Record();
    // Progress is stored under this week's id before the clock moves, so the first refresh has
    // something to keep and the second something to wipe.
    record->EventCompletionAmounts.insert(thisWeek, 3);
    record->EventRoundScores.insert(thisWeek, {{0, {120, 90}}});
    UserStateUtil::WriteDataToDisk(record);

    Clock::Shift(TimeSpan::FromHours(2));
    controller.RefreshEvents();
    EXPECT_EQ(Names(controller.ActiveEvents()), QStringList{"Cup"});
    EXPECT_EQ(Names(controller.InactiveEvents()), QStringList{"Tally"}) << "back in 22 hours";
    EXPECT_TRUE(world.Record()->EventCompletionAmounts.contains(thisWeek)) << "this week's progress stays";

    // That makes 5 days and 2 hours in all, just past Cup's end on day 5.
    Clock::Shift(TimeSpan::FromDays(5));
    controller.RefreshEvents();
    const QString nextWeek = Named(controller.ActiveEvents(), "Cup")->EventID();
    EXPECT_NE(nextWeek, thisWeek);
    record = world.Record();
    EXPECT_FALSE(record->EventCompletionAmounts.contains(thisWeek)) << "last week's occurrence is wiped";
    EXPECT_FALSE(record->EventRoundScores.contains(thisWeek));
    EXPECT_FALSE(record->CompleteEvents.contains(thisWeek));
}

TEST(EventRefresh, FinishedRoomsAreSortedAndAClaimedOneIsLeftAfterAnHour)
{
    EventsWorld world;
    world.Serve("EventConfiguration", List({WeeklyCup()}));
    world.Start();
    EventController& controller = *world.controller;
    controller.RefreshEvents();
    const EventConfig cup = Named(controller.ActiveEvents(), "Cup");
    // The next room created on the server takes this end, so it must be set before the score is
    // submitted, which is what puts the player into a room.
    world.nextRoomEnd = cup->GetEndDate(false);
    world.leaderboards->SubmitLeaderboardScore(cup, 120);
    ASSERT_TRUE(RunUntil([&] { return world.leaderboards->GetMyScore(cup.get(), false) == 120; }));
    auto record = world.Record();
    record->EventCompletionAmounts.insert(cup->EventID(), 1);
    UserStateUtil::WriteDataToDisk(record);

    // This is the server's own room, edited in place below. Its version goes up together with its
    // status.
    ServerRoom& room = *world.rooms.rooms.values().first();
    world.RefreshRooms();
    EXPECT_TRUE(controller.CompletedLeaderboardRooms().isEmpty()) << "an ongoing room is not sorted";
    room.status = "finished";
    ++room.version;
    world.RefreshRooms();
    ASSERT_EQ(controller.CompletedLeaderboardRooms().size(), 1);
    EXPECT_EQ(Global::Model::getInstance().badgeAlertLevels().value(BadgeType::Events), 1);

    world.leaderboards->SetClaimedReward(cup->EventID());
    // The claim must show in the player's state before the clock moves, so that the 59 minutes run
    // from a claim already made.
    ASSERT_TRUE(
        RunUntil([&] { return world.leaderboards->GetLeaderboardPlayerState(cup.get(), false)->ClaimedRewards; }));
    Clock::Shift(TimeSpan::FromMinutes(59));
    world.RefreshRooms();
    EXPECT_FALSE(room.left.contains(7)) << "claimed 59 minutes ago";
    // 59 + 2 = 61 minutes since the claim, just past the hour for which a claimed room is kept.
    Clock::Shift(TimeSpan::FromMinutes(2));
    world.RefreshRooms();
    ASSERT_TRUE(RunUntil([&] { return room.left.contains(7); }));
    // Cup itself runs until day 5, so its progress goes because the room was left, not because the
    // week ended.
    EXPECT_FALSE(world.Record()->EventCompletionAmounts.contains(cup->EventID()));
}

namespace {

/// A finished room of an event that is not served, and progress stored under its id.
QString FinishOrphanedRoom(EventsWorld& world)
{
    // Its dates run from day -6 to day 1, so it is not over by the clock. What makes it an orphan
    // is that no list the controller receives contains it.
    auto gone = Leaderboard("Gone", EventLength::Weekly, -6, 1, 0);
    gone->SetUpForUseInGame();
    world.nextRoomEnd = gone->GetEndDate(false);
    world.leaderboards->JoinLeaderboard(EventLength::Weekly, gone, 80);
    // Joining takes some frames, and the lines below take the first room, so there has to be one.
    Require(RunUntil([&] { return !world.rooms.rooms.isEmpty(); }), "The room was never joined");
    auto record = world.Record();
    record->EventCompletionAmounts.insert(gone->EventID(), 2);
    UserStateUtil::WriteDataToDisk(record);
    world.rooms.rooms.values().first()->status = "finished";
    ++world.rooms.rooms.values().first()->version;
    // Events are refreshed before rooms, so the room is judged against the lists as they stand
    // now.
    world.controller->RefreshEvents();
    world.RefreshRooms();
    // Ten frames give a leave request time to get through. Waiting for a condition would not do,
    // since one of the callers expects that nothing happens.
    RunFrames(10);
    return gone->EventID();
}

} // namespace

TEST(EventRefresh, WithoutTheServedListRoomsAndProgressAreKept)
{
    // A list that never arrived does not say which events are gone. Treating it as empty would
    // cost the player the room and the progress stored under its id.
    EventsWorld world; // the server sends no "EventConfiguration"
    world.Start();
    CapturedLog log;
    const QString id = FinishOrphanedRoom(world);
    EXPECT_FALSE(world.rooms.rooms.values().first()->left.contains(7));
    EXPECT_FALSE(log.Contains("Leave room 4"));
    EXPECT_TRUE(world.Record()->EventCompletionAmounts.contains(id));
}

TEST(EventRefresh, AnEmptyServedListLeavesTheRoomsOfEventsThatAreGone)
{
    EventsWorld world;
    // An empty array is an answer: no event exists. The same finished room is therefore left here
    // and its progress wiped, where a missing list keeps both.
    world.Serve("EventConfiguration", "[]");
    world.Start();
    // The test looks for the leave message in the log, so the level is set before capturing
    // begins.
    Log::SetPrintLevel(Log::Level::Info);
    CapturedLog log;
    const QString id = FinishOrphanedRoom(world);
    EXPECT_TRUE(world.rooms.rooms.values().first()->left.contains(7));
    EXPECT_TRUE(log.Contains("Leave room 4"));
    EXPECT_FALSE(world.Record()->EventCompletionAmounts.contains(id));
}

TEST(EventProgress, TheSweepKeepsLiveAndRoomEventsAndWipesTheRest)
{
    EventsWorld world;
    auto trail = std::make_shared<JourneysEventConfiguration>();
    trail->EventName = "Trail";
    trail->EventGameType = EventGameType::Journey;
    trail->NeverEnding = true;
    trail->RoundConfigurations = QList<Global::JourneysConfig>(3);
    trail->SetDates(TestStartTime.AddDays(3), TestStartTime.AddDays(30)); // not yet on
    // In its second week, so that last week's occurrence has an id of its own.
    world.Serve("EventConfiguration", List({Leaderboard("Cup", EventLength::Weekly, -9, -2, 7), trail}));
    world.Start();
    EventController& controller = *world.controller;
    controller.RefreshEvents();
    const EventConfig cup = Named(controller.AllEvents(), "Cup");
    const QString language = "en";
    // Dates from -9 to -2 repeated after 7 days put the present occurrence at -2 to 5. The two ids
    // differ, so the progress of one can go while that of the other stays.
    const QString lastWeek = cup->GetEventID(language, true, DateTime());
    const QString thisWeek = cup->EventID();
    const QString trailId = Named(controller.AllEvents(), "Trail")->EventID();
    // Neither of these two events is served. Only the first is named to the sweep as having a
    // room, and that alone decides which one keeps its progress.
    const QString inRoom = "WeeklyOld;en;0,0,12,1,1,2027";
    const QString gone = "WeeklyGone;en;0,0,12,1,1,2027";

    auto record = world.Record();
    for (const QString& id : {lastWeek, trailId, inRoom, gone})
        record->EventCompletionAmounts.insert(id, 1);
    record->EventCompletionTimes.insert(lastWeek, TestStartTime);
    record->JourneyNeverEndingOrder.insert(trailId, {0});
    record->JourneyCompletions.insert(trailId, 2);
    record->EventOpponents.insert(thisWeek, {{1, "Maya"}}); // only here
    UserStateUtil::WriteDataToDisk(record);

    // Called directly instead of through a refresh, so that the test chooses which ids count as
    // having a room.
    controller.WipeOldEventData({inRoom});
    record = world.Record();
    // The list holds the surviving ids in the order they were found: inRoom under the completion
    // amounts, then thisWeek under the opponents. The other three ids survive in no collection.
    EXPECT_EQ(record->CompleteEvents, (QList<QString>{inRoom, thisWeek})) << "gathered collection by collection";
    EXPECT_EQ(record->EventCompletionAmounts.keys(), QList<QString>{inRoom});
    EXPECT_TRUE(record->EventCompletionTimes.keys().isEmpty());
    EXPECT_TRUE(record->EventOpponents.contains(thisWeek));
    // Being served and never-ending does not protect the trail. It starts on day 3, so for now its
    // order and completions are wiped.
    EXPECT_FALSE(record->JourneyNeverEndingOrder.contains(trailId)) << "no sibling of the journey is on";
    EXPECT_FALSE(record->JourneyCompletions.contains(trailId));
}

TEST(EventRefresh, AFinishedRoomWithoutThePlayersEntryIsLeft)
{
    EventsWorld world;
    world.Serve("EventConfiguration", List({WeeklyCup()}));
    world.Start();
    world.controller->RefreshEvents();
    const EventConfig cup = Named(world.controller->ActiveEvents(), "Cup");
    world.nextRoomEnd = cup->GetEndDate(false);
    world.leaderboards->JoinLeaderboard(cup->EventLength, cup, 10);
    ASSERT_TRUE(RunUntil([&] { return !world.rooms.rooms.isEmpty(); }));
    ServerRoom& room = *world.rooms.rooms.values().first();
    // The player has id 7. Without that entry the finished room holds no result for the player, so
    // there is nothing to show or claim.
    room.states.remove(7);
    room.status = "finished";
    ++room.version;
    Log::SetPrintLevel(Log::Level::Info);
    CapturedLog log;
    world.RefreshRooms();
    ASSERT_TRUE(RunUntil([&] { return room.left.contains(7); }));
    EXPECT_TRUE(log.Contains("Leave room 3"));
    // The clock has not moved, so such a room is left without the hour granted to a claimed one,
    // and it never appears among the completed rooms.
    EXPECT_TRUE(world.controller->CompletedLeaderboardRooms().isEmpty());
}

TEST(EventRefresh, ThePartsOfAScreenThatAskOnArrivalShareOneRefreshInTheFrameAfter)
{
    EventsWorld world;
    world.Serve("EventConfiguration", List({WeeklyCup()}));
    EventController& controller = *EventController::Instance();
    world.Start();
    ASSERT_TRUE(RunUntil([&] { return controller.ReceivedSettings(); }));
    // A refresh still due from the start gets this frame to run in, so that it is not counted
    // below.
    RunFrames(1);
    int refreshes = 0;
    controller.OnEventsRefresh.Subscribe(Owner::Process(), [&] { ++refreshes; });
    // Home's view and each of its level locks ask as they appear: the frame that lets them in does not refresh.
    for (int part = 0; part < 3; ++part)
        controller.RefreshEventsOnArrival();
    // The three requests are only noted in this frame. Refreshing on each would do the same work
    // three times while the screen is appearing.
    EXPECT_EQ(refreshes, 0);
    RunFrames(1);
    EXPECT_EQ(refreshes, 1) << "the frame after refreshes once for all";
    RunFrames(1);
    EXPECT_EQ(refreshes, 1);
    // A change of the player's state still refreshes at once, and the lists are fresh for the rest of its frame.
    controller.RefreshEvents();
    EXPECT_EQ(refreshes, 2);
    controller.RefreshEventsOnArrival();
    // RefreshEvents has already run in this frame, so the request is dropped rather than put off:
    // the next frame leaves the count at 2.
    RunFrames(1);
    EXPECT_EQ(refreshes, 2);
    // The same call in a new frame is honoured again, and one frame later the count goes from 2 to
    // 3.
    controller.RefreshEventsOnArrival();
    RunFrames(1);
    EXPECT_EQ(refreshes, 3) << "a later frame may see other lists";
    EXPECT_EQ(Names(controller.ActiveEvents()), QStringList{"Cup"});
}
