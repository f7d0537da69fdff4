#pragma once

#include "engine/core/Json.h"

/// A room's game state as JSON text, with the MD5 digest of that text in hexadecimal.
struct MultiplayerGameState {
    QString json;
    QString md5Hex;

    QString ToString() const;

    void Members(JsonMembers& member)
    {
        member("json", json);
        member("md5Hex", md5Hex);
    }
};
