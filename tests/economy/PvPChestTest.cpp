/*
 * Drives the daily chest through its tiers, its restart at midnight, its evening reminder and its
 * explanation popup. ChestFixture starts a player state server, waits for the merge and then
 * writes level and points straight into the user's record, which the controller reads back. Level
 * -1 stands for a finished day. Time is moved with Clock::Shift, so the tests don't depend on the
 * hour at which they run.
 */
#include "drive/Driver.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "platform/LocalNotifications.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/notifications/LocalNotificationController.h"
#include "shell/popups/PopupManager.h"

using namespace Economy;

namespace {

/// A logged-in player whose chest is at `level` with `value` points, at the tiers 100, 250 and 500.
struct ChestFixture {
    // A serverAhead other than zero puts the server's clock that far ahead of the device's.
    ChestFixture(int level, int value, TimeSpan serverAhead = {})
    {
        // The timestamp has to be set before the server starts, as the login below already works
        // with it.
        if (serverAhead != TimeSpan())
            server.settingsTimestamp = Clock::UnixMilliseconds() + qint64(serverAhead.TotalMilliseconds());
        // The notification service is registered before the controller that schedules through it
        // is spawned.
        Services::Provide<LocalNotifications>(std::make_shared<FileLocalNotifications>());
        notifications = Spawn<LocalNotificationController>(Stage::At(Layer::Scene));
        server.Start();
        // Set and the tests work on the merged record, so nothing is written until the merge is
        // done.
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        Set(level, value);
        chest = RewardUtil::PvPChestController();
    }
    // Writes the record directly, so no payout check or reminder runs as it would through
    // AddPoints.
    void Set(int level, int value) const
    {
        Data()->PvPChestLevel = level;
        Data()->PvPChestValue = value;
    }
    std::shared_ptr<MvPrivateUserStateData> Data() const { return UserStateUtil::Data(); }
    // Counts only the chest's channel, so reminders of other kinds can't disturb the expectations.
    QList<LocalNotification> Reminders() const
    {
        QList<LocalNotification> found;
        for (const LocalNotification& notification : *notifications->ScheduledNotifications())
            if (notification.Channel == LocalNotificationChannel::PvpChest)
                found.append(notification);
        return found;
    }

    PlayerStateServer server;
    LocalNotificationController* notifications = nullptr;
    PvPChestController* chest = nullptr;
};

} // namespace

TEST(PvPChest, EachFullTierPaysAndPassesItsSurplusOnUntilTheLastEndsTheDay)
{
    ChestFixture fixture(0, 0);
    PvPChestController& chest = *fixture.chest;
    ASSERT_EQ(chest.MaxChestLevel(), 2);
    fixture.chest->AddPoints(50);
    // The result is the fill ratio of the current tier, 50 / 100 here. The argument decides
    // whether a full tier is also paid.
    EXPECT_FLOAT_EQ(chest.CheckPayout(false), 0.5f);
    EXPECT_FLOAT_EQ(chest.CheckPayout(true), 0.5f); // not full: nothing paid
    EXPECT_EQ(fixture.Data()->PvPChestLevel, 0);

    chest.AddPoints(70);
    EXPECT_FLOAT_EQ(chest.CheckPayout(false), 1.2f); // full, but only read
    EXPECT_EQ(fixture.Data()->PvPChestLevel, 0);
    // Paying returns the ratio from before the payout, 120 / 100, then moves to level 1 and
    // carries the 20 surplus points over.
    EXPECT_FLOAT_EQ(chest.CheckPayout(true), 1.2f);
    EXPECT_EQ(fixture.Data()->PvPChestLevel, 1);
    EXPECT_EQ(fixture.Data()->PvPChestValue, 20);
    EXPECT_EQ(chest.CurrentChest()->ChestName, "PvpChestMedium");

    fixture.Set(2, 480);
    chest.AddPoints(20);
    EXPECT_FLOAT_EQ(chest.CheckPayout(true), 1.0f);
    // After the last tier there is nothing to carry points into: the level becomes -1, the value
    // 0, and further points are dropped until the reset.
    EXPECT_EQ(fixture.Data()->PvPChestLevel, -1);
    EXPECT_EQ(fixture.Data()->PvPChestValue, 0);
    EXPECT_EQ(chest.CurrentChest(), nullptr);
    chest.AddPoints(300);
    EXPECT_EQ(fixture.Data()->PvPChestValue, 0);
    EXPECT_FLOAT_EQ(chest.CheckPayout(true), 0.0f);

    // A level stored beyond the tiers reads as the last one.
    fixture.Set(7, 750);
    EXPECT_EQ(chest.CurrentChest()->ChestName, "PvpChestLarge");
    // Level 7 is read as tier 2, so the ratio is 750 / 500.
    EXPECT_FLOAT_EQ(chest.CheckPayout(false), 1.5f);
}

TEST(PvPChest, TheChestStartsAgainAtTheNextLocalMidnightAndOnlyAtHome)
{
    ChestFixture fixture(-1, 0);
    ASSERT_TRUE(ServerTimeUtil::ServerTimeReady());
    // With no stored date a reset is due at once, which leaves being away from home as the only
    // thing that can stop the next call.
    fixture.Data()->PvPChestResetDate.reset();
    fixture.chest->CheckResetChests(); // not at home
    EXPECT_EQ(fixture.Data()->PvPChestLevel, -1);

    // Skips the check for being at home, resets the chest and stores the coming local midnight as
    // the next date.
    fixture.chest->ResetChestsIfDue();
    EXPECT_EQ(fixture.Data()->PvPChestLevel, 0);
    EXPECT_EQ(fixture.Data()->PvPChestResetDate->Date(), Clock::Now().AddDays(1).Date());
    EXPECT_EQ(fixture.Data()->PvPChestResetDate->Date()->Hour(), 0);

    fixture.Set(-1, 0);
    fixture.chest->ResetChestsIfDue(); // before midnight
    EXPECT_EQ(fixture.Data()->PvPChestLevel, -1);
    // Moves the clock exactly onto the stored date, the first moment at which the reset is due.
    Clock::Shift(*fixture.Data()->PvPChestResetDate->Date() - Clock::Now());
    fixture.chest->ResetChestsIfDue();
    EXPECT_EQ(fixture.Data()->PvPChestLevel, 0);
    EXPECT_EQ(fixture.Data()->PvPChestValue, 0);
}

TEST(PvPChest, ANearlyFullTierSetsOneReminderForSevenInTheEveningUntilSixOClock)
{
    ChestFixture fixture(2, 0);
    fixture.chest->ReminderSettings().ReminderEnabled = true;
    // Puts the local time at 17:30 whatever the real hour is, before the 19:00 at which the
    // reminder fires.
    Clock::Shift(Clock::Now().Date().AddHours(17.5) - Clock::Now());
    fixture.chest->AddPoints(290); // 290 of 500: not near enough
    EXPECT_TRUE(fixture.Reminders().isEmpty());
    // Now 310 of 500, or 62 percent, which is near enough, while 58 percent was not.
    fixture.chest->AddPoints(20);
    ASSERT_EQ(fixture.Reminders().size(), 1);
    EXPECT_EQ(fixture.Reminders().first().FireTime, Clock::Now().Date().AddHours(19));
    EXPECT_EQ(fixture.Reminders().first().NotificationType, LocalNotificationType::PvpChest);
    fixture.chest->AddPoints(10); // replaced, not added
    EXPECT_EQ(fixture.Reminders().size(), 1);

    Clock::Shift(TimeSpan::FromMinutes(100)); // 19:10
    // The reminder hour has passed, so adding points leaves no reminder behind, though the tier is
    // still nearly full.
    fixture.chest->AddPoints(10);
    EXPECT_TRUE(fixture.Reminders().isEmpty());
}

TEST(PvPChest, TheExplanationTicksTheTiersPaidTodayAndCountsDownOnTheDevicesClock)
{
    Stage::Open(QSize(750, 1334));
    ChestFixture fixture(2, 40, TimeSpan::FromHours(3));
    // Confirms that the two clocks really differ; otherwise the countdown check below would prove
    // nothing.
    ASSERT_GT(ServerTimeUtil::GetServerTime(), Clock::UtcNow().AddHours(2));
    // The spare 30 seconds keep the countdown at 5h 25m while the popup runs. Measured on the
    // server's clock it would show about 2h 25m.
    fixture.Data()->PvPChestResetDate = std::make_shared<SerializableDateTime>(Clock::Now() + TimeSpan(0, 5, 25, 30));
    PopupManager& popups = *PopupManager::Instance();
    Driver driver;
    popups.ShowPvPChestExplanationPopup();
    RunSeconds(0.6);
    const QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("100 points")) << screen;
    EXPECT_TRUE(screen.contains("500 points")) << screen;
    EXPECT_TRUE(screen.contains("Every word you play")) << screen;
    EXPECT_TRUE(screen.contains("5h 25m")) << screen; // on this device's clock, not the server's
    auto* popup = popups.CurrentPopup().popup.data();
    // Holds popup by reference, so after the pointer is reassigned below it reads the second
    // popup's ticks.
    const auto visibleTicks = [&] {
        QList<bool> ticks;
        for (const char* name : {"tickCommon", "tickRare", "tickEpic"})
            ticks.append(popup->property(name).value<QQuickItem*>()->isVisible());
        return ticks;
    };
    // Being on level 2 means tiers 0 and 1 are paid; at level -1 all three are ticked.
    EXPECT_EQ(visibleTicks(), (QList<bool>{true, true, false}));
    // Screenshots are written only if this variable names a folder; the checks run either way.
    const QString shots = qEnvironmentVariable("LETTARO_SHOTS");
    if (!shots.isEmpty())
        driver.Shot(shots + "/pvp-chest-explanation.png");
    EXPECT_TRUE(driver.Tap("ok"));
    EXPECT_FALSE(popups.HasPopup());

    fixture.Set(-1, 0);
    popups.ShowPvPChestExplanationPopup();
    RunSeconds(0.6);
    popup = popups.CurrentPopup().popup.data();
    EXPECT_EQ(visibleTicks(), (QList<bool>{true, true, true}));
    EXPECT_TRUE(driver.Look().contains("You opened all of today's chests"));
    if (!shots.isEmpty())
        driver.Shot(shots + "/pvp-chest-explanation-complete.png");
    driver.Back();
    EXPECT_FALSE(popups.HasPopup());
    EXPECT_TRUE(driver.IsSound());
}
