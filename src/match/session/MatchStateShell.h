#pragma once

#include "playerstate/needs/PlayerStateShell.h"

/// What the player state asks of the match session: the pruning of counted resignations when user states merge.
class MatchStateShell : public PlayerStateShell {
public:
    QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates) override;
};
