#pragma once

#include "game/modes/EventConfigurationBase.h"
#include "game/modes/EventReward.h"

/// A plain match mode: the player-versus-player game, bot and tutorial games and the instant board modes.
class StandardEventConfiguration : public EventConfigurationBase {
public:
    std::optional<QList<Global::EventReward>> EventRewards = QList<Global::EventReward>();       ///< of a won match
    std::optional<QList<Global::EventReward>> EventDefeatRewards = QList<Global::EventReward>(); ///< of a lost one

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
};
