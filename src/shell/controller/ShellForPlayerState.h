#pragma once

#include "playerstate/needs/PlayerStateShell.h"

namespace Global {

/// What the player state reads of the shell: classic games and the current match from the model, rooms from the
/// controller's backend, and the pruning of counted resignations with the model's cooldown settings, or the stored
/// ones before start-up has read them.
class ShellForPlayerState : public PlayerStateShell {
public:
    bool HasClassicGames() const override;
    bool SettingsApplied() const override;
    std::shared_ptr<MvRoom> FindRoom(const QString& id) const override;
    /// The model's current match: its report, whether it is played offline, and a journey's round.
    std::optional<CurrentMatchView> CurrentMatch() const override;
    QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const QList<SerializableDateTime>& dates) override;
};

} // namespace Global
