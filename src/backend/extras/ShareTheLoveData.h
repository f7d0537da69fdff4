#pragma once

#include "engine/core/Json.h"

namespace CorvaneApi {

/// The player's referral link, its reference, and how many installations came through the player's links.
struct ShareTheLoveData {
    QString _link;
    QString _linkReference;
    qint64 _installCount = 0;

    void Members(JsonMembers& member)
    {
        member("_link", _link);
        member("_linkReference", _linkReference);
        member("_installCount", _installCount);
    }
};

} // namespace CorvaneApi
