#pragma once

#include "engine/core/Json.h"

/// A change of a rating, as a finished room reports it for each player.
struct RankingUpdate {
    qint32 applicationId = 0;
    QString ownerId;
    QString ownerType;
    QString rankingNamespace;
    QString templateName;
    double ratingBefore = 0;
    double ratingAfter = 0;

    void Members(JsonMembers& member)
    {
        member("applicationId", applicationId);
        member("ownerId", ownerId);
        member("ownerType", ownerType);
        member("namespace", rankingNamespace);
        member("templateName", templateName);
        member("ratingBefore", ratingBefore);
        member("ratingAfter", ratingAfter);
    }
};
