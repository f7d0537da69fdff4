/*
 * Runs LeaderboardManager against a test server: joining with a first score, sending improvements,
 * ranking entrants, claiming a reward, and the reminder before an event ends. Where a test needs a
 * room, it sets nextRoomEnd to the cup's end before the call that makes the server open one, then
 * runs frames until the manager or the server shows the result. Entrants added afterwards are
 * written straight into the server's room and fetched with RefreshRooms. The cup is handed to the
 * manager directly and is not served as an event.
 */
#include "EventsTesting.h"
#include "engine/core/Texts.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/clock/ServerTimeUtil.h"

namespace {

/// A weekly highscore ending in `endHours`, prepared as the refresh prepares it.
std::shared_ptr<LeaderboardEventConfiguration> Cup(double endHours)
{
    auto config = std::make_shared<LeaderboardEventConfiguration>();
    config->EventName = "Cup";
    config->EventGameType = EventGameType::Leaderboard;
    config->EventLength = EventLength::Weekly;
    config->LeaderboardType = LeaderBoardTypes::BestScore;
    config->MaxPeopleInLeaderboard = 50;
    // The end is given in seconds so that fractions of an hour work: 20.0 / 60 becomes 1200
    // seconds.
    config->SetDates(TestStartTime.AddDays(-1), TestStartTime.AddSeconds(endHours * 3600));
    config->SetUpForUseInGame();
    return config;
}

// Selects by channel and not by type, so an unexpected reminder of another type on the Events
// channel would be counted too.
QList<LocalNotification> Reminders(EventsWorld& world)
{
    QList<LocalNotification> found;
    for (const LocalNotification& notification : *world.notifications->ScheduledNotifications())
        if (notification.Channel == LocalNotificationChannel::Events)
            found.append(notification);
    return found;
}

// Counts all such posts since the world was made, so a test takes the number first and compares it
// with a later one. Joining goes through multiplayer/startMatchmaking and is not part of this
// count.
int Updates(EventsWorld& world)
{
    return int(world.player.server.PostsTo("multiplayer/invokeEngineCommands").size());
}

/// Another entrant of the room with this score.
void Entrant(ServerRoom& room, qint64 user, qint64 score)
{
    // The place in this list is the room's order, which decides between equal scores.
    room.participants.append(user);
    room.MutableParticipantState(user).SetByteArray(ToJson(MvEventPlayerState{score, false, {}}));
    ++room.version;
}

} // namespace

TEST(Leaderboard, TheFirstMatchJoinsAndOnlyABetterScoreIsSentAndReminded)
{
    EventsWorld world;
    world.Start();
    LeaderboardManager& leaderboards = *world.leaderboards;
    const auto cup = Cup(48);
    // Has to be set before the first submission, because that is what opens the room.
    world.nextRoomEnd = cup->GetEndDate(false);
    // Without a room the score reads 0, the position and size read -1, and a new score would take
    // first place.
    EXPECT_EQ(leaderboards.GetMyScore(cup.get(), false), 0);
    EXPECT_EQ(leaderboards.GetMyPosition(cup.get(), false), -1);
    EXPECT_EQ(leaderboards.GetLeaderboardSize(cup.get(), false), -1);
    EXPECT_EQ(leaderboards.GetNewPosition(cup.get(), 50, false), 1);

    leaderboards.SubmitLeaderboardScore(cup, 120);
    ASSERT_TRUE(RunUntil([&] { return leaderboards.GetMyScore(cup.get(), false) == 120; }));
    EXPECT_EQ(world.player.server.PostsTo("multiplayer/startMatchmaking").size(), 1);
    ASSERT_EQ(Reminders(world).size(), 1);
    EXPECT_EQ(Reminders(world)[0].TitleText, Texts::Get("highscore_ending_soon_title"));
    // With the end 48 hours away, the reminder is due after 47.5 hours. The end is converted to
    // local time before it is compared with the fire time.
    const TimeSpan early = cup->GetEndDate(false).AddMinutes(-30).ToLocalTime() - Reminders(world)[0].FireTime;
    EXPECT_LT(std::abs(early.TotalSeconds()), 1) << "half an hour before the end";

    const int sent = Updates(world);
    leaderboards.SubmitLeaderboardScore(cup, 90);
    // There is no event to wait for when nothing should be sent, so a fixed number of frames gives
    // a wrong post time to appear.
    RunFrames(30);
    EXPECT_EQ(Updates(world), sent) << "a lower score is not sent";
    EXPECT_EQ(leaderboards.GetMyScore(cup.get(), false), 120);

    leaderboards.SubmitLeaderboardScore(cup, 150);
    // Read before another frame has run, so the new score cannot have come back from the server
    // yet. The post itself is awaited on the next line.
    EXPECT_EQ(leaderboards.GetMyScore(cup.get(), false), 150) << "shown at once";
    ASSERT_TRUE(RunUntil([&] { return Updates(world) == sent + 1; }));
    EXPECT_EQ(Reminders(world).size(), 1) << "rescheduled, not added";
}

TEST(Leaderboard, AnEventEndingWithinHalfAnHourCancelsItsReminder)
{
    EventsWorld world;
    world.Start();
    // Twenty minutes are left, so a reminder half an hour before the end would already lie ten
    // minutes in the past.
    const auto cup = Cup(20.0 / 60);
    // An older reminder is planted first, so that the empty list at the end shows a cancellation
    // and not merely that none was scheduled.
    world.notifications->ScheduleNotification("old", "reminder", TimeSpan::FromHours(1),
                                              LocalNotificationChannel::Events, 3, true,
                                              LocalNotificationType::Highscore);
    world.nextRoomEnd = cup->GetEndDate(false);
    world.leaderboards->SubmitLeaderboardScore(cup, 70);
    ASSERT_TRUE(RunUntil([&] { return world.leaderboards->GetMyScore(cup.get(), false) == 70; }));
    EXPECT_TRUE(Reminders(world).isEmpty());
}

TEST(Leaderboard, RanksCountHighestFirstAndKeepTheRoomsOrderAmongEquals)
{
    EventsWorld world;
    world.Start();
    LeaderboardManager& leaderboards = *world.leaderboards;
    const auto cup = Cup(48);
    world.nextRoomEnd = cup->GetEndDate(false);
    leaderboards.SubmitLeaderboardScore(cup, 120);
    ASSERT_TRUE(RunUntil([&] { return leaderboards.GetMyScore(cup.get(), false) == 120; }));
    ServerRoom& room = *world.rooms.rooms.values().first();
    // The room's order is now 7 with 120, 8 with 150 and 9 with 120. By score that gives 8, 7, 9,
    // which puts the player second of three.
    Entrant(room, 8, 150);
    Entrant(room, 9, 120);
    world.RefreshRooms();
    EXPECT_EQ(leaderboards.GetLeaderboardSize(cup.get(), false), 3);
    EXPECT_EQ(leaderboards.GetMyPosition(cup.get(), false), 2) << "ahead of the equal score that came later";
    EXPECT_EQ(leaderboards.GetMyPosition(cup->EventID()), 2);
    // The player's own 120 is left out of the comparison: a score of 10 has only 150 and 120 above
    // it and ranks third, not fourth. A score of 150 ranks first because the player joined before
    // user 8, and 130 has only the 150 above it.
    struct Case {
        qint64 score;
        int rank;
    };
    // An equal score counts as the player's own place in the room's order, as GetMyPosition does.
    for (const Case& row : {Case{200, 1}, Case{150, 1}, Case{130, 2}, Case{120, 2}, Case{10, 3}})
        EXPECT_EQ(leaderboards.GetNewPosition(cup.get(), row.score, false), row.rank) << row.score;
}

TEST(Leaderboard, AClaimWithoutAnEntryWritesOneWithTheClaimAlone)
{
    EventsWorld world;
    world.Start();
    const auto cup = Cup(48);
    // A room that the player is in with no entry of their own.
    world.nextRoomEnd = cup->GetEndDate(false);
    // Joining with a score of 0 opens the room without a match having been played.
    world.leaderboards->JoinLeaderboard(EventLength::Weekly, cup, 0);
    ASSERT_TRUE(RunUntil([&] { return !world.rooms.rooms.isEmpty(); }));
    ServerRoom& room = *world.rooms.rooms.values().first();
    // Joining leaves the player with an entry, so it is taken out by hand. The version raised by
    // Entrant covers this removal as well.
    room.states.remove(7);
    Entrant(room, 8, 90);
    world.RefreshRooms();
    // The precondition of the test: after the refresh the manager sees no entry for the player.
    ASSERT_FALSE(world.leaderboards->GetLeaderboardPlayerState(cup.get(), false));

    world.leaderboards->SetClaimedReward(cup->EventID());
    ASSERT_TRUE(RunUntil([&] { return world.leaderboards->GetLeaderboardPlayerState(cup.get(), false).has_value(); }));
    const auto state = *world.leaderboards->GetLeaderboardPlayerState(cup.get(), false);
    EXPECT_TRUE(state.ClaimedRewards);
    // The claim had no earlier score to keep, so the new entry starts from 0.
    EXPECT_EQ(state.Score, 0);
    EXPECT_LT(std::abs((ServerTimeUtil::GetServerTime() - state.ClaimTime).TotalSeconds()), 5) << "on the server clock";
}

TEST(Leaderboard, EveryEventLengthHasALeaderboardOfItsOwn)
{
    // No EventsWorld is set up here, since the ids are asked for by event length alone.
    LeaderboardManager& leaderboards = *LeaderboardManager::Instance();
    QStringList ids;
    for (EventLength length :
         {EventLength::Daily, EventLength::SixHour, EventLength::Weekly, EventLength::BiWeekly, EventLength::Monthly,
          EventLength::Test, EventLength::Hourly, EventLength::HalfDay, EventLength::TwoDays, EventLength::ThreeDays}) {
        const QString id = leaderboards.GetLeaderboardBaseURL(length);
        EXPECT_FALSE(id.isEmpty()) << EnumName(length);
        // Each id is compared with the ones before it, so two lengths sharing a leaderboard fail
        // at the second. The list is written by hand, and a length added to the enum is covered
        // only once it is listed above.
        EXPECT_FALSE(ids.contains(id)) << id;
        ids.append(id);
    }
    EXPECT_EQ(leaderboards.GetLeaderboardBaseURL(EventLength::Weekly), "weekly_event");
}
