/*
 * Holds the rounds of a solo event and derives both its replay limit and its completion from how
 * many there are.
 */
#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/SoloConfig.h"
#include "game/modes/rewards/EventReward.h"

/// Rounds with score targets and checkpoints, played alone.
class SoloEventConfiguration : public EventConfigurationBase {
public:
    std::optional<QList<Global::EventReward>> EventRewards = QList<Global::EventReward>(); ///< for completing it
    // Absent after an export without rounds, until SetUpForUseInGame puts an empty list back, so
    // readers need value_or or a check.
    std::optional<QList<Global::SoloConfig>> SoloConfigurations = QList<Global::SoloConfig>();

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
    bool IsComplete() const override;
    int GetCurrentRoundNumber() const;

protected:
    int ReplayLimit() const override;
};
