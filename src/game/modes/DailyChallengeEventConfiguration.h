/*
 * Extends the base event record with two optional reward lists that start present but empty, and
 * overrides its JSON, export and in-game set-up hooks.
 */
#pragma once

#include "game/modes/EventConfigurationBase.h"
#include "game/modes/EventReward.h"

/// The once-a-day challenge.
class DailyChallengeEventConfiguration : public EventConfigurationBase {
public:
    std::optional<QList<Global::EventReward>> EventRewards = QList<Global::EventReward>();
    std::optional<QList<Global::EventReward>> EventDefeatRewards = QList<Global::EventReward>();

    void Members(JsonMembers& member) override;
    void SetUpForExport() override;
    void SetUpForUseInGame() override;
};
