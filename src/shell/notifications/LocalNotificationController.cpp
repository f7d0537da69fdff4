/*
 * Keeps the list of pending notifications and passes it to the device whenever the game is paused.
 * While the game runs, entries are added, replaced and cancelled in that list alone; on pause they
 * are handed over with device ids and saved, and on resume they are withdrawn and the ids cleared.
 * Expired entries are pruned along the way. Limits per day and clashes between related
 * notifications are settled by priority, where the higher number wins.
 */
#include "shell/notifications/LocalNotificationController.h"

#include "economy/recurring/ReturnGiftController.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "platform/LocalNotifications.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"

QML_TYPE(LocalNotificationController)

namespace {

// A QPointer turns null by itself when the controller is destroyed, so Instance() gives null
// before creation and after destruction rather than a dangling pointer.
QPointer<LocalNotificationController> instance;

struct ChannelText {
    LocalNotificationChannel channel;
    const char* name;
    const char* description;
};

// The last two columns are text keys, looked up and stripped of markup when the channel is
// registered.
const ChannelText Channels[] = {
    {LocalNotificationChannel::Events, "view_button_events", "event_channel_description"},
    {LocalNotificationChannel::DailyReward, "daily_login_reward", "daily_channel_description"},
    {LocalNotificationChannel::ReturnReminder, "return_channel_id", "return_channel_description"},
    {LocalNotificationChannel::PvpChest, "daily_chest_popup_title", "daily_chest_channel_description_new"},
    {LocalNotificationChannel::DailyChallenge, "daily_challenge_channel_title_new",
     "daily_challenge_channel_description_new"},
};

// The service may be absent, so each caller checks for null before using it.
LocalNotifications* Device()
{
    return Services::Find<LocalNotifications>();
}

// The groups are symmetric: if one type lists another, the other lists it too, so a clash is found
// whichever was scheduled first. A type added to a group has to go into every case of that group.
QList<LocalNotificationType> RelatedTo(LocalNotificationType type)
{
    using T = LocalNotificationType;
    switch (type) {
    case T::Highscore:
        return {T::Highscore, T::Totaliser, T::JourneyEnding};
    case T::Totaliser:
        return {T::Totaliser, T::Highscore, T::JourneyEnding};
    case T::JourneyEnding:
        return {T::JourneyEnding, T::Highscore, T::Totaliser};
    case T::Showdown:
        return {T::Showdown, T::JourneyRoundUnlocks};
    case T::JourneyRoundUnlocks:
        return {T::JourneyRoundUnlocks, T::Showdown};
    default:
        return {type};
    }
}

} // namespace

// Replacement takes a strictly higher number. ReturnReminder has the highest, so nothing scheduled
// with these values can push it out, while a generic journey start gives way to all the others.
const QHash<LocalNotificationType, int>& NotificationUtil::NotificationPriority()
{
    using T = LocalNotificationType;
    static const QHash<LocalNotificationType, int> priorities = {
        {T::Highscore, 3},
        {T::Showdown, 3},
        {T::Blitz, 3},
        {T::Totaliser, 3},
        {T::Solo, 3},
        {T::JourneyEnding, 3},
        {T::JourneyStartingGeneric, 1},
        {T::JourneyStartingThemed, 2},
        {T::JourneyRoundUnlocks, 3},
        {T::DailyReward, 3},
        {T::DailyGoal, 3},
        {T::ReturnReminder, 5},
        {T::PvpChest, 3},
        {T::DailyChallenge, 4},
    };
    return priorities;
}

LocalNotificationController* LocalNotificationController::Instance()
{
    return instance;
}

void LocalNotificationController::OnCreate()
{
    instance = this;
    if (parentItem() != Stage::At(Layer::Managers))
        SetParent(this, Stage::At(Layer::Managers));
    // The channel id is the enum's name, and HandToDevice builds the same id for each
    // notification; the two must stay alike for a notification to land in its channel.
    if (LocalNotifications* device = Device())
        for (const ChannelText& channel : Channels)
            if (const QString id = EnumName(channel.channel); !device->HasChannel(id))
                device->RegisterChannel(id, WithoutMarkup(Texts::Get(channel.name)),
                                        WithoutMarkup(Texts::Get(channel.description)));
}

// Loaded once and then shared: callers change this very list in place. The member keeps it alive
// while they loop over the dereferenced result.
std::shared_ptr<QList<LocalNotification>> LocalNotificationController::ScheduledNotifications()
{
    if (!_scheduledNotifications)
        _scheduledNotifications = SaveDataManager::Instance()->ScheduledNotifications();
    return _scheduledNotifications;
}

void LocalNotificationController::ScheduleNotification(const QString& title, const QString& body, TimeSpan delay,
                                                       LocalNotificationChannel channel, int priority,
                                                       bool applyMaxLimit, LocalNotificationType type)
{
    // Pruning comes first so that notifications already fired earlier today don't use up the day's
    // limit.
    Prune();
    if (title.isEmpty() || body.isEmpty())
        return;
    QList<LocalNotification>& pending = *ScheduledNotifications();
    const DateTime fireTime = Clock::Now() + delay;
    if (applyMaxLimit) {
        QList<qsizetype> sameDay;
        // Every pending entry with the same calendar date counts, including those added without
        // the limit.
        for (qsizetype index = 0; index < pending.size(); ++index)
            if (pending[index].FireTime.Date() == fireTime.Date())
                sameDay.append(index);
        if (sameDay.size() >= _maxNotificationsPerDay) {
            qsizetype weakest = -1;
            // Finds the lowest priority below the new one; among equals the earliest in the list
            // is taken. With a limit of two and pending priorities 3 and 1, a new 3 replaces the
            // 1, while a new 1 finds nothing weaker and is dropped.
            for (const qsizetype index : sameDay)
                if (pending[index].Priority < priority &&
                    (weakest < 0 || pending[index].Priority < pending[weakest].Priority))
                    weakest = index;
            if (weakest < 0) {
                Log::Info("Did not schedule notification: {0}, amount scheduled: {1}, max per day: {2}", title,
                          sameDay.size(), _maxNotificationsPerDay);
                return;
            }
            Log::Info("Cancelling notification: {0}, to schedule notification: {1}, amount scheduled: {2}, max per "
                      "day: {3}",
                      pending[weakest].TitleText, title, sameDay.size(), _maxNotificationsPerDay);
            // A copy is passed because cancelling erases from the same list, which would change
            // the element behind a reference.
            CancelNotification(LocalNotification(pending[weakest]));
        }
    }
    Log::Info("Creating notification- FiresAt: {3}, Title: {0}, Body: {1}, Channel: {2}", title, body, channel,
              fireTime);
    // Id stays empty until the game is paused, and EventType stays None, which marks the entry as
    // one of the newer kind.
    LocalNotification added;
    added.ApplyMaxLimit = applyMaxLimit;
    added.Priority = priority;
    added.Channel = channel;
    added.FireTime = fireTime;
    added.NotificationType = type;
    added.TitleText = title;
    added.BodyText = body;
    pending.append(added);
}

// Answers whether a notification may be scheduled at a server time, and clears the way for it: a
// true result has already cancelled the weaker related ones nearby. It adds nothing itself.
bool LocalNotificationController::CanScheduleNotification(const DateTime& fireTime, int priority,
                                                          LocalNotificationType type)
{
    const QList<LocalNotificationType> related = RelatedTo(type);
    // Stored fire times follow the device clock while the argument follows the server's. If the
    // server says 12:00 and the device 14:00, the shift is minus two hours, and an entry stored
    // for 18:00 is compared as 16:00.
    const TimeSpan shift = ServerTimeUtil::GetServerTime() - Clock::Now();
    const TimeSpan fiveMinutes = TimeSpan::FromMinutes(5);
    QList<LocalNotification> weaker;
    for (const LocalNotification& notification : *ScheduledNotifications()) {
        const DateTime at = notification.FireTime + shift;
        // Both bounds are exclusive. For a new time of 16:04, an entry at 16:00 lies within 15:59
        // to 16:09 and clashes; one at 15:59 exactly does not.
        if (fireTime - fiveMinutes < at && at < fireTime + fiveMinutes &&
            related.contains(notification.NotificationType)) {
            // An equal priority is enough to refuse. The weaker ones are only collected during the
            // loop, so a refusal leaves the list untouched, even if some were found before it.
            if (notification.Priority >= priority)
                return false;
            weaker.append(notification);
        }
    }
    for (const LocalNotification& notification : std::as_const(weaker))
        CancelNotification(notification);
    return true;
}

void LocalNotificationController::CancelNotification(const LocalNotification& notification)
{
    // An id is present only after a hand-over, so an entry that never reached the device is just
    // taken off the list.
    if (!notification.Id.isEmpty())
        if (LocalNotifications* device = Device())
            device->Cancel(notification.Id.toInt());
    QList<LocalNotification>& pending = *ScheduledNotifications();
    // Matched by content, since entries not yet handed over have no id to tell them apart. Only
    // the first match is erased; of two identical entries, one stays until a second call.
    const auto found = std::ranges::find_if(pending, [&](const LocalNotification& each) {
        return each.TitleText == notification.TitleText && each.FireTime == notification.FireTime &&
               each.NotificationType == notification.NotificationType && each.Channel == notification.Channel;
    });
    if (found != pending.end())
        pending.erase(found);
}

void LocalNotificationController::CancelNotificationsInChannel(LocalNotificationChannel channel)
{
    // Copies are gathered first because CancelNotification erases from the list being walked,
    // which would invalidate the loop's iterators.
    QList<LocalNotification> matches;
    for (const LocalNotification& notification : *ScheduledNotifications())
        if (notification.Channel == channel)
            matches.append(notification);
    for (const LocalNotification& notification : std::as_const(matches))
        CancelNotification(notification);
}

void LocalNotificationController::CancelNotificationsOfType(LocalNotificationType type)
{
    QList<LocalNotification> matches;
    for (const LocalNotification& notification : *ScheduledNotifications())
        if (notification.NotificationType == type)
            matches.append(notification);
    for (const LocalNotification& notification : std::as_const(matches))
        CancelNotification(notification);

    // Notifications stored by earlier versions knew only their event's kind.
    using T = LocalNotificationType;
    std::optional<MVEventType> legacy;
    // The old records had a single kind for all journey notifications, so cancelling one journey
    // type removes every old journey record. Other types are matched to an event kind of the same
    // name, if there is one.
    if (type == T::JourneyEnding || type == T::JourneyStartingGeneric || type == T::JourneyStartingThemed ||
        type == T::JourneyRoundUnlocks)
        legacy = MVEventType::Journey;
    else
        legacy = ParseEnum<MVEventType>(EnumName(type));
    // Newer entries all carry None as their event kind; without this check, cancelling a type that
    // maps to None would remove them all.
    if (!legacy || *legacy == MVEventType::None)
        return;
    matches.clear();
    for (const LocalNotification& notification : *ScheduledNotifications())
        if (notification.EventType == *legacy)
            matches.append(notification);
    for (const LocalNotification& notification : std::as_const(matches))
        CancelNotification(notification);
}

// The result tells whether anything was removed, which TakeBackFromDevice uses to decide about
// saving.
bool LocalNotificationController::Prune()
{
    QList<LocalNotification> past;
    for (const LocalNotification& notification : *ScheduledNotifications())
        if (notification.FireTime < Clock::Now())
            past.append(notification);
    for (const LocalNotification& notification : std::as_const(past))
        CancelNotification(notification);
    return !past.isEmpty();
}

void LocalNotificationController::OnPause(bool paused)
{
    paused ? HandToDevice() : TakeBackFromDevice();
}

void LocalNotificationController::HandToDevice()
{
    // The reminders are set anew at each pause, counting three and seven days from that moment.
    // Resuming cancels their channel, so they don't pile up.
    const int returnPriority = NotificationUtil::NotificationPriority().value(LocalNotificationType::ReturnReminder);
    ScheduleNotification(WithoutMarkup(Texts::Get("return_reminder_one_title")),
                         WithoutMarkup(Texts::Get("return_reminder_one_body_new")), TimeSpan::FromDays(3),
                         LocalNotificationChannel::ReturnReminder, returnPriority, true,
                         LocalNotificationType::ReturnReminder);
    ScheduleNotification(WithoutMarkup(Texts::Get("return_reminder_two_title_new")),
                         WithoutMarkup(Texts::Get("return_reminder_two_body_new")), TimeSpan::FromDays(7),
                         LocalNotificationChannel::ReturnReminder, returnPriority, true,
                         LocalNotificationType::ReturnReminder);
    if (Economy::ReturnGiftController* returnGift = Economy::ReturnGiftController::Instance())
        returnGift->ScheduleReturnGift();
    // The return gift has had its chance to add to the list by now, and a last pruning keeps past
    // fire times from being handed over.
    Prune();
    if (LocalNotifications* device = Device())
        for (LocalNotification& notification : *ScheduledNotifications()) {
            DeviceNotification shown;
            shown.title = notification.TitleText;
            shown.text = notification.BodyText;
            shown.smallIcon = "local_notification_icon_small";
            shown.largeIcon = "local_notification_icon_large";
            shown.fireTime = notification.FireTime;
            shown.color = _notificationIconColor;
            shown.bigText = true;
            shown.channelId = EnumName(notification.Channel);
            // The device's number is kept as text; cancelling turns it back with toInt.
            notification.Id = QString::number(device->Schedule(shown));
        }
    Log::Info("Scheduled notifications");
    // Saved after the loop, so that the stored entries include the ids the device has just given.
    SaveDataManager::Instance()->SaveScheduledLocalNotifications(ScheduledNotifications());
}

void LocalNotificationController::TakeBackFromDevice()
{
    // The return reminders are no longer wanted, nor what has fired meanwhile, and the rest comes back from the
    // device. The desktop has no tray and opens the game from no notification.
    CancelNotificationsInChannel(LocalNotificationChannel::ReturnReminder);
    Log::Info("Cancel notifications");
    if (Prune())
        SaveDataManager::Instance()->SaveScheduledLocalNotifications(ScheduledNotifications());
    for (LocalNotification& notification : *ScheduledNotifications()) {
        if (!notification.Id.isEmpty())
            if (LocalNotifications* device = Device())
                device->Cancel(notification.Id.toInt());
        // An empty id marks the entry as held by the game alone, so a later cancel doesn't go to
        // the device with a used-up number. The next pause gives it a new one.
        notification.Id = "";
    }
}
