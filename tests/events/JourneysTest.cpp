/*
 * Checks which upcoming journey gets a scheduled notification, and how journey rooms are left. The
 * announcement tests serve a list of event configurations, start an EventsWorld and read the
 * scheduled notifications back after a RefreshEvents, so what they find reflects the player record
 * as last written before that refresh. The room test needs no configurations: it has the backend
 * find two games, changes one room on the server side and then looks at what the server recorded
 * for both.
 */
#include "EventsTesting.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "game/modes/util/EventUtil.h"

namespace {

// Builds a weekly journey that runs for six days from `startDays`, counted from TestStartTime. A
// start of -1 gives a journey that is already under way and ends on day 5; a positive start gives
// one still to be announced.
std::shared_ptr<JourneysEventConfiguration> Journey(const QString& name, JourneysTheme theme, double startDays,
                                                    const QString& set = {})
{
    auto journey = std::make_shared<JourneysEventConfiguration>();
    journey->EventName = name;
    journey->EventGameType = EventGameType::Journey;
    journey->EventLength = EventLength::Weekly;
    journey->Theme = theme;
    journey->ThemedSetID = set;
    // The 4 in parentheses is a length: the list holds four default-constructed rounds.
    journey->RoundConfigurations = QList<Global::JourneysConfig>(4);
    journey->SetDates(TestStartTime.AddDays(startDays), TestStartTime.AddDays(startDays + 6));
    return journey;
}

// Collects both kinds of journey announcement, so a test that finds exactly one also shows that
// the other kind was not scheduled beside it.
QList<LocalNotification> Announcements(EventsWorld& world)
{
    QList<LocalNotification> found;
    for (const LocalNotification& notification : *world.notifications->ScheduledNotifications())
        if (notification.NotificationType == LocalNotificationType::JourneyStartingGeneric ||
            notification.NotificationType == LocalNotificationType::JourneyStartingThemed)
            found.append(notification);
    return found;
}

/// Gives the player this many cards of every winter tile; -1 completes them.
void CollectWinter(EventsWorld& world, int cards)
{
    auto record = world.Record();
    // Each call overwrites the counts instead of adding to them, so one test can step the same set
    // through 0, 1 and -1.
    for (const auto& tile : Economy::RewardUtil::GetThemedSet("ThemedSet_Winter")->AssociatedTiles)
        for (const auto& shard : tile->ShardsToUnlock)
            record->Shards[shard->ConsumableID()] = cards;
    UserStateUtil::WriteDataToDisk(record);
}

// Sets the flag that journey announcements wait for; a refresh before this schedules none.
void CompleteTutorial(EventsWorld& world)
{
    auto record = world.Record();
    record->CompletedGameTutorial = true;
    UserStateUtil::WriteDataToDisk(record);
}

} // namespace

TEST(JourneyAnnouncements, AHolidayJourneyIsAnnouncedAheadOfAnEarlierGenericOne)
{
    EventsWorld world;
    // Spring is running. Bunny and Garden start on days 1 and 2, yet Winter on day 5 is the one
    // expected, so the choice cannot be a plain search for the earliest start.
    world.Serve("EventConfiguration",
                List({Journey("Spring", JourneysTheme::Easter, -1), Journey("Bunny", JourneysTheme::Easter, 1),
                      Journey("Garden", JourneysTheme::CityNight, 2),
                      Journey("Winter", JourneysTheme::Christmas, 5, "ThemedSet_Winter")}));
    world.Start();
    world.controller->RefreshEvents();
    EXPECT_TRUE(Announcements(world).isEmpty()) << "not before the game tutorial";

    CompleteTutorial(world);
    // With zero cards the set is neither begun nor complete, which gives the plain themed title.
    // The later steps change only this count.
    CollectWinter(world, 0);
    world.controller->RefreshEvents();
    const auto announced = Announcements(world);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0].NotificationType, LocalNotificationType::JourneyStartingThemed);
    EXPECT_EQ(announced[0].TitleText, Texts::Get("journey_new_themed_event_title"));
    // Five days are 120 hours; the tolerance of 0.1 hours is six minutes, which leaves room for
    // the clock moving on during the test.
    const TimeSpan until = announced[0].FireTime - Clock::Now();
    EXPECT_NEAR(until.TotalHours(), 5 * 24, 0.1) << "when the winter journey starts";

    // One card of each shard is enough to switch to the title that names the set as in progress.
    CollectWinter(world, 1);
    world.controller->RefreshEvents();
    EXPECT_EQ(Announcements(world)[0].TitleText,
              Translate("journey_new_themed_event_in_progress_title",
                        Economy::RewardUtil::GetThemedSet("ThemedSet_Winter")->TranslatedNameFull()));

    CollectWinter(world, -1); // the set is complete: the generic journey is announced instead
    world.controller->RefreshEvents();
    ASSERT_EQ(Announcements(world).size(), 1);
    EXPECT_EQ(Announcements(world)[0].NotificationType, LocalNotificationType::JourneyStartingGeneric);
}

TEST(JourneyAnnouncements, AGenericJourneyIsAnnouncedByItsThemeAndAnEasterOneWaitsForTheActiveOne)
{
    EventsWorld world;
    // Spring runs until day 5, so Bunny on day 1 and Lights on day 3 both start during it. Bunny
    // is held back because it shares the Easter theme, not because the two overlap.
    world.Serve("EventConfiguration",
                List({Journey("Spring", JourneysTheme::Easter, -1), Journey("Bunny", JourneysTheme::Easter, 1),
                      Journey("Lights", JourneysTheme::CityNight, 3)}));
    world.Start();
    CompleteTutorial(world);
    world.controller->RefreshEvents();
    const auto announced = Announcements(world);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced[0].NotificationType, LocalNotificationType::JourneyStartingGeneric);
    QString theme;
    // The expected theme name is built from the served configuration: the enum's name in lower
    // case behind "journey_theme_". The cast holds because this test serves journeys alone.
    for (const EventConfig& config : world.controller->AllEvents())
        if (config->EventName == "Lights")
            theme = Texts::Get("journey_theme_" +
                               EnumName(static_cast<JourneysEventConfiguration&>(*config).Theme).toLower());
    EXPECT_EQ(announced[0].BodyText, Translate("journey_new_generic_event_body", theme));
    EXPECT_NEAR((announced[0].FireTime - Clock::Now()).TotalHours(), 3 * 24, 0.1) << "not the Easter one tomorrow";
}

TEST(JourneyRooms, AFinishedJourneyRoomIsLeftAndAnOpenOneResignedFirst)
{
    EventsWorld world;
    world.Start();
    for (int quality : {100, 300})
        world.backend->FindEventRecordedGame("en", quality, MVEventType::Journey, {});
    // Both rooms have to exist before the list of rooms is indexed below.
    ASSERT_TRUE(RunUntil([&] { return world.rooms.rooms.size() == 2; }));
    // Which room comes first does not matter, as the two get their different roles only here.
    ServerRoom& finished = *world.rooms.rooms.values()[0];
    ServerRoom& open = *world.rooms.rooms.values()[1];
    finished.status = "finished";
    // The status is changed on the server side, so the version goes up with it, and the rooms are
    // refreshed before the controller decides how to leave each one.
    ++finished.version;
    world.RefreshRooms();
    world.controller->LeaveJourneysRooms();
    // 7 is the id of the test's own player.
    ASSERT_TRUE(RunUntil([&] { return finished.left.contains(7) && open.left.contains(7); }));
    EXPECT_TRUE(std::any_of(open.log.begin(), open.log.end(), [](const auto& invocation) {
        return invocation->Command() == RoundBasedCommands::Resign;
    }));
}
