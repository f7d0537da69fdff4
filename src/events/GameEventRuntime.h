#pragma once

#include "game/modes/EventRuntime.h"

/// What the game-mode records ask of the game: the reward catalogue and the player's collection, whether the game
/// plays with its instant board modes, and the current match's room.
class GameEventRuntime : public EventRuntime {
public:
    bool ThemedSetExists(const QString& id) const override;
    bool IsThemedSetCompleted(const QString& id) const override;
    bool UnlockableExists(const QString& id) const override;
    bool UnlockableAcquired(const QString& id) const override;
    bool IsBlast() const override;
    std::optional<CurrentRoomInfo> CurrentRoom() const override;
};
