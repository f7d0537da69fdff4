#pragma once

#include "connector/wire/records/KeyValue.h"

/// One occurrence of a happening. Every duration is in milliseconds from the server's time of answering.
struct ScheduledHappeningInstance {
    qint32 ApplicationId = 0;
    qint32 Priority = 0;
    QString Id;
    qint64 HappeningId = 0;
    QString Name;
    QString BaseType;
    QString Type;
    bool Published = false;
    qint64 StartTimeUtcEpochMs = 0;
    qint64 CurrentTimeUtcEpochMs = 0;
    qint64 MsUntilAnnounce = 0;
    qint64 MsUntilRegistrationOpen = 0;
    qint64 MsUntilRegistrationClosed = 0;
    qint64 MsUntilStart = 0;
    qint64 MsDuration = 0;
    qint64 MsUntilRewardClaimStart = 0;
    qint64 MsRewardClaimDuration = 0;
    QString RoomTemplateName;
    QList<KeyValue> Resources;
    QString CustomJson;

    void Members(JsonMembers& member)
    {
        member("applicationId", ApplicationId);
        member("priority", Priority);
        member("id", Id);
        member("happeningId", HappeningId);
        member("name", Name);
        member("baseType", BaseType);
        member("type", Type);
        member("published", Published);
        member("startTimeUtcEpochMs", StartTimeUtcEpochMs);
        member("currentTimeUtcEpochMs", CurrentTimeUtcEpochMs);
        member("msUntilAnnounce", MsUntilAnnounce);
        member("msUntilRegistrationOpen", MsUntilRegistrationOpen);
        member("msUntilRegistrationClosed", MsUntilRegistrationClosed);
        member("msUntilStart", MsUntilStart);
        member("msDuration", MsDuration);
        member("msUntilRewardClaimStart", MsUntilRewardClaimStart);
        member("msRewardClaimDuration", MsRewardClaimDuration);
        member("roomTemplateName", RoomTemplateName);
        member("resources", Resources, JsonFlag::OneOrMany);
        member("customJson", CustomJson);
    }
};
