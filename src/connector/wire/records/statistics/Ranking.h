#pragma once

#include "engine/core/Json.h"

/// The rating of one owner in one ranking.
struct Ranking {
    qint32 applicationId = 0;
    QString ownerId;
    QString ownerType;
    QString rankingNamespace;
    QString templateName;
    double rating = 0;

    void Members(JsonMembers& member)
    {
        member("applicationId", applicationId);
        member("ownerId", ownerId);
        member("ownerType", ownerType);
        member("namespace", rankingNamespace);
        member("templateName", templateName);
        member("rating", rating);
    }
};
