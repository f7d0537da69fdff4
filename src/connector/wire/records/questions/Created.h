#pragma once

#include "engine/core/Json.h"

/// When a picture was made.
struct Created {
    QString Id;
    qint32 TotalSeconds = 0;

    void Members(JsonMembers& member)
    {
        member("id", Id);
        member("totalSeconds", TotalSeconds);
    }
};
