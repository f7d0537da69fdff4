/*
 * Checks how the notification controller limits, spaces and hands over its reminders, with a
 * file-backed service in the device's place. Each test spawns its own controller on the scene
 * layer and reads the outcome from the controller's list, mostly by title. The last test also
 * pauses and resumes the game, which moves reminders to the device service and back.
 */
#include "platform/LocalNotifications.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "shell/notifications/LocalNotificationController.h"
#include "support/Testing.h"

namespace {

LocalNotificationController& Controller()
{
    // The service is registered before the controller is spawned, so it is there from the
    // controller's first moment. The concrete type matters too: the pause test casts the found
    // service back to FileLocalNotifications.
    Services::Provide<LocalNotifications>(std::make_shared<FileLocalNotifications>());
    return *Spawn<LocalNotificationController>(Stage::At(Layer::Scene));
}

// Keeps the order of the controller's list, so a comparison with a whole QStringList checks
// content, count and order together.
QStringList Titles(LocalNotificationController& controller)
{
    QStringList titles;
    for (const LocalNotification& notification : *controller.ScheduledNotifications())
        titles.append(notification.TitleText);
    return titles;
}

} // namespace

TEST(LocalNotifications, ADayHoldsFiveAndTheWeakestGivesWay)
{
    LocalNotificationController& controller = Controller();
    using T = LocalNotificationType;
    // The delay is the same two hours for each entry, so they all compete for the places of one
    // day and differ just in title, priority and type.
    const auto schedule = [&](const QString& title, int priority, T type) {
        controller.ScheduleNotification(title, "body", TimeSpan::FromHours(2), LocalNotificationChannel::Events,
                                        priority, true, type);
    };
    schedule("start generic", 1, T::JourneyStartingGeneric);
    // One entry of priority 1 and four of priority 3 fill the five places. Another of priority 1
    // only ties with the weakest and is turned away, while the challenge of priority 4 pushes
    // "start generic" out.
    for (int index = 0; index < 4; ++index)
        schedule(Format("event {0}", index), 3, T::Highscore);
    schedule("too weak", 1, T::JourneyStartingGeneric); // full, and nothing is weaker
    EXPECT_EQ(Titles(controller).size(), 5);
    EXPECT_FALSE(Titles(controller).contains("too weak"));
    schedule("challenge", 4, T::DailyChallenge);
    EXPECT_EQ(Titles(controller).size(), 5);
    EXPECT_FALSE(Titles(controller).contains("start generic"));
    EXPECT_TRUE(Titles(controller).contains("challenge"));

    controller.ScheduleNotification("", "body", TimeSpan::FromHours(1), LocalNotificationChannel::Events, 3, false,
                                    T::Solo);
    EXPECT_EQ(Titles(controller).size(), 5); // no title: nothing
    // The four events go by type; "start generic" was displaced earlier, so 5 - 4 leaves the
    // challenge alone.
    controller.CancelNotificationsOfType(T::Highscore);
    EXPECT_EQ(Titles(controller), QStringList{"challenge"});
}

TEST(LocalNotifications, RelatedRemindersStayFiveMinutesApart)
{
    LocalNotificationController& controller = Controller();
    using T = LocalNotificationType;
    controller.ScheduleNotification("journey ends", "body", TimeSpan::FromHours(1), LocalNotificationChannel::Events, 3,
                                    true, T::JourneyEnding);
    // This is 62 minutes from now against the journey reminder's 60, so the two are 2 minutes
    // apart, inside the five-minute gap.
    const DateTime inAnHour = Clock::UtcNow() + TimeSpan::FromHours(1) + TimeSpan::FromMinutes(2);
    EXPECT_FALSE(controller.CanScheduleNotification(inAnHour, 3, T::Highscore)); // as strong: not allowed
    // The question has a side effect: a yes for a stronger reminder removes the weaker one in its
    // way, as the empty list below shows. The refused case must therefore be asked first.
    EXPECT_TRUE(controller.CanScheduleNotification(inAnHour, 4, T::Highscore));  // stronger: the other goes
    EXPECT_TRUE(Titles(controller).isEmpty());
    EXPECT_TRUE(controller.CanScheduleNotification(inAnHour, 1, T::Solo)); // not related
}

TEST(LocalNotifications, GoingAwayHandsThemToTheDeviceWithTwoReturnReminders)
{
    LocalNotificationController& controller = Controller();
    controller.ScheduleNotification("daily gift", "Your gift is ready", TimeSpan::FromDays(1),
                                    LocalNotificationChannel::DailyReward, 3, true, LocalNotificationType::DailyReward);
    // Pausing adds the two return reminders to the gift, so the device holds 1 + 2 = 3.
    Lifecycle::Pause(true);
    auto& device = dynamic_cast<FileLocalNotifications&>(*Services::Find<LocalNotifications>());
    EXPECT_EQ(device.Scheduled().size(), 3);
    EXPECT_TRUE(device.HasChannel("ReturnReminder"));
    for (const LocalNotification& notification : *controller.ScheduledNotifications())
        EXPECT_FALSE(notification.Id.isEmpty());

    // Coming back withdraws everything from the device and drops the return reminders, but keeps
    // the gift, which is not due yet.
    Lifecycle::Pause(false);
    EXPECT_TRUE(device.Scheduled().isEmpty());
    EXPECT_EQ(Titles(controller), QStringList{"daily gift"});

    // What fired while the game was away is gone when it comes back.
    controller.ScheduleNotification("chest", "Your chest is open", TimeSpan::FromHours(2),
                                    LocalNotificationChannel::DailyReward, 2, true, LocalNotificationType::DailyReward);
    Lifecycle::Pause(true);
    // The shift of three hours passes the chest's two but not the gift's one day, so only the
    // chest counts as fired on return.
    Clock::Shift(TimeSpan::FromHours(3));
    CapturedLog log;
    Lifecycle::Pause(false);
    EXPECT_TRUE(log.Contains("Cancel notifications"));
    EXPECT_EQ(Titles(controller), QStringList{"daily gift"});
    EXPECT_TRUE(device.Scheduled().isEmpty());
}
