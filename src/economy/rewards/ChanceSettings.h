#pragma once

#include "economy/rewards/RewardKinds.h"
#include "engine/core/Json.h"

class Random;

namespace Economy {

/// The common, rare and epic weights of every generated card.
struct ChanceSettings {
    float CommonChance = 80;
    float RareChance = 15;
    float EpicChance = 5;

    float TotalChance() const { return CommonChance + RareChance + EpicChance; }
    /// Draws 0 to the whole total, both included, so 80/15/5 gives 81 common, 15 rare and 5 epic draws in 101.
    Rarity Roll(Random& random) const;

    void Members(JsonMembers& member)
    {
        member("CommonChance", CommonChance);
        member("RareChance", RareChance);
        member("EpicChance", EpicChance);
    }
};

} // namespace Economy
