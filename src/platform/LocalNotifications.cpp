/*
 * Keeps channels and scheduled notifications in memory and logs each registration, scheduling and
 * successful cancelling to the profile.
 */
#include "platform/LocalNotifications.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace {

void Record(const QString& line)
{
    Files::AppendLine(Profile::Path("notifications.log"), line.toUtf8(), 256 * 1024);
}

} // namespace

void FileLocalNotifications::RegisterChannel(const QString& id, const QString& name, const QString& description)
{
    _channels.insert(id, name);
    Record(Format("channel {0}: {1} ({2})", id, name, description));
}

int FileLocalNotifications::Schedule(const DeviceNotification& notification)
{
    // Ids start at 1 and are not handed out again by this object, so an old id can't cancel a
    // newer notification.
    const int id = ++_lastId;
    _scheduled.insert(id, notification);
    Record(Format("scheduled {0} on {1} at {2}: {3} | {4}", id, notification.channelId,
                  notification.fireTime.ToString(), notification.title, notification.text));
    return id;
}

void FileLocalNotifications::Cancel(int id)
{
    // An unknown or already cancelled id removes nothing and leaves no line.
    if (_scheduled.remove(id))
        Record(Format("cancelled {0}", id));
}
