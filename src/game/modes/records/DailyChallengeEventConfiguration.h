/*
 * Extends the base record with two optional reward lists that start out empty and not absent, so a
 * new object can be read without preparation.
 */
#pragma once

#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/rewards/EventReward.h"

/// The once-a-day challenge.
class DailyChallengeEventConfiguration : public EventConfigurationBase {
public:
    std::optional<QList<Global::EventReward>> EventRewards = QList<Global::EventReward>();
    std::optional<QList<Global::EventReward>> EventDefeatRewards = QList<Global::EventReward>();

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
};
