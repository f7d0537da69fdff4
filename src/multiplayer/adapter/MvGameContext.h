#pragma once

#include <QString>

/// What the game's multiplayer adapter reads of the player, who lives above this library. The game provides it
/// through Services; without one the player shows no tile design.
class MvGameContext {
public:
    virtual ~MvGameContext() = default;
    /// The tile design equipped in the public user record.
    virtual QString CurrentTileback() const { return {}; }
};
