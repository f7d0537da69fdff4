#pragma once

#include "engine/scene/Node.h"
#include "shell/notifications/LocalNotification.h"

#include <QColor>

/// The priority of each kind of notification: the higher wins a place in a full day.
namespace NotificationUtil {
const QHash<LocalNotificationType, int>& NotificationPriority();
}

/// Keeps the notifications the game wants to show later. They are handed to the device only when the game goes to
/// the background and taken back when it returns; a day holds at most five of those that count, by priority.
class LocalNotificationController : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor notificationIconColor MEMBER _notificationIconColor)
    Q_PROPERTY(int maxNotificationsPerDay MEMBER _maxNotificationsPerDay)

public:
    static LocalNotificationController* Instance();

    void ScheduleNotification(const QString& title, const QString& body, TimeSpan delay,
                              LocalNotificationChannel channel, int priority, bool applyMaxLimit,
                              LocalNotificationType type);
    /// Whether an event's notification may go at `fireTime` (server time): a related one within five minutes that
    /// is at least as important forbids it; weaker ones are cancelled.
    bool CanScheduleNotification(const DateTime& fireTime, int priority, LocalNotificationType type);
    void CancelNotificationsInChannel(LocalNotificationChannel channel);
    void CancelNotificationsOfType(LocalNotificationType type);
    /// The very list that the device's save data keeps.
    std::shared_ptr<QList<LocalNotification>> ScheduledNotifications();

    /// How many may fire on one day; a more important one takes the place of the weakest.
    int MaxNotificationsPerDay() const { return _maxNotificationsPerDay; }

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    void CancelNotification(const LocalNotification& notification);
    bool Prune();
    void HandToDevice();
    void TakeBackFromDevice();

    QColor _notificationIconColor = QColor("#F08A24");
    int _maxNotificationsPerDay = 5;
    std::shared_ptr<QList<LocalNotification>> _scheduledNotifications;
};

/// Asks the device to allow notifications once the player said yes to the game's own question. The desktop needs
/// no such permission.
namespace NotificationAlertController {
inline void ShowNotificationSystemPopup() {}
} // namespace NotificationAlertController
