#pragma once

#include "engine/core/Json.h"

/// A user's names without the rest of the record.
struct UserDescription {
    QString username;
    QString userNameForTag;
    QString userNameDigitTag;

    void Members(JsonMembers& member)
    {
        member("username", username);
        member("userNameForTag", userNameForTag);
        member("userNameDigitTag", userNameDigitTag);
    }
};
