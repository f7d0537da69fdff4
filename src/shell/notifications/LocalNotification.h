#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/modes/records/EventTypes.h"

/// The channels notifications are sent on; the operating system knows each by its name.
enum class LocalNotificationChannel { None, Events, DailyReward, DailyGoal, ReturnReminder, PvpChest, DailyChallenge };

enum class LocalNotificationType {
    None,
    Highscore,
    Showdown,
    Blitz,
    Totaliser,
    Solo,
    JourneyEnding,
    JourneyStartingGeneric,
    JourneyStartingThemed,
    JourneyRoundUnlocks,
    DailyReward,
    DailyGoal,
    ReturnReminder,
    PvpChest,
    DailyChallenge,
};

/// One notification waiting to be handed to the device. Stored with the device's save data.
struct LocalNotification {
    bool ApplyMaxLimit = false;
    int Priority = 0;
    LocalNotificationChannel Channel = LocalNotificationChannel::None;
    QString Id = "";   ///< the device's id while it is handed over
    DateTime FireTime; ///< device local time
    /// Superseded by NotificationType: only notifications stored by earlier versions have it.
    MVEventType EventType = MVEventType::None;
    LocalNotificationType NotificationType = LocalNotificationType::None;
    QString TitleText;
    QString BodyText;

    void Members(JsonMembers& member)
    {
        member("ApplyMaxLimit", ApplyMaxLimit);
        member("Priority", Priority);
        member("Channel", Channel);
        member("Id", Id);
        member("FireTime", FireTime);
        member("EventType", EventType);
        member("NotificationType", NotificationType);
        member("TitleText", TitleText);
        member("BodyText", BodyText);
    }
};
