#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/rewards/EventReward.h"

/// A plain match mode: the player-versus-player game, bot and tutorial games and the instant board modes.
class StandardEventConfiguration : public EventConfigurationBase {
public:
    std::optional<QList<Global::EventReward>> EventRewards = QList<Global::EventReward>();       ///< of a won match
    std::optional<QList<Global::EventReward>> EventDefeatRewards = QList<Global::EventReward>(); ///< of a lost one

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
};
