#pragma once

#include "engine/core/Json.h"

#include <QString>

/// What other players see of this player. Stored under the fields' names, in this order.
class MvPublicUserStateData {
public:
    static inline const QString ClassicTileback = "TileBack_Classic";

    QString CurrentTileback = ClassicTileback;
    /// -1 until the player has decided.
    int ChatPermissionLevel = -1;
    bool IsPlayable = true;

    void Members(JsonMembers& member)
    {
        member("_currentTileback", CurrentTileback);
        member("_chatPermissionlevel", ChatPermissionLevel);
        member("_isPlayable", IsPlayable);
    }
};
