#pragma once

#include "playerstate/needs/PlayerStateShell.h"

namespace Global {

/// What the player state reads of the shell: classic games from the model, rooms from the controller's backend.
class ShellForPlayerState : public PlayerStateShell {
public:
    bool HasClassicGames() const override;
    std::shared_ptr<MvRoom> FindRoom(const QString& id) const override;
};

} // namespace Global
