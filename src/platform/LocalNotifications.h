#pragma once

#include "engine/core/DateTime.h"

#include <QColor>
#include <QHash>
#include <QString>

/// One notification for the device to show at a time.
struct DeviceNotification {
    QString title;
    QString text;
    QString smallIcon;
    QString largeIcon;
    DateTime fireTime; ///< local time
    QColor color;
    bool bigText = false;
    QString channelId;
};

/// The device's own notifications, scheduled ahead: channels, scheduling and cancelling.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual bool HasChannel(const QString& id) const = 0;
    virtual void RegisterChannel(const QString& id, const QString& name, const QString& description) = 0;
    /// Gives the device's id of the scheduled notification.
    virtual int Schedule(const DeviceNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Everything that is still to fire.
    virtual QList<int> Scheduled() const = 0;
};

/// The desktop has no notifications of its own: it keeps what would be shown in a bounded file of the profile,
/// "notifications.log", one line each.
class FileLocalNotifications : public LocalNotifications {
public:
    bool HasChannel(const QString& id) const override { return _channels.contains(id); }
    void RegisterChannel(const QString& id, const QString& name, const QString& description) override;
    int Schedule(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    QList<int> Scheduled() const override { return _scheduled.keys(); }

private:
    QHash<QString, QString> _channels;
    QHash<int, DeviceNotification> _scheduled;
    int _lastId = 0;
};
