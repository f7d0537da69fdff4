/*
 * Turns one random draw into a rarity by testing the weights from common up to epic.
 */
#include "economy/rewards/ChanceSettings.h"

#include "engine/core/Random.h"

namespace Economy {

Rarity ChanceSettings::Roll(Random& random) const
{
    const float r = float(random.Range(0, int(TotalChance()) + 1));
    if (r <= CommonChance)
        return Rarity::Common;
    // The earlier return settles shared bounds: with 80/15/5, 80 is common and 81 to 95 are rare.
    if (CommonChance <= r && r <= CommonChance + RareChance)
        return Rarity::Rare;
    if (CommonChance + RareChance <= r && r <= TotalChance())
        return Rarity::Epic;
    return Rarity::Common;
}

} // namespace Economy
