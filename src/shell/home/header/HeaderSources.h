#pragma once

class CorePlayerPersistedData;

namespace Economy {
class RewardTileItem;
}

/// What the home headers show: the stored player record and the equipped tile design.
namespace HeaderSources {

/// The stored local player record, as the application controller reads it; null without a backend.
CorePlayerPersistedData* PlayerData();

/// Shows the public user state's equipped tile design in the preview; an unknown design leaves it as it is.
void ShowEquippedTile(Economy::RewardTileItem* preview);

} // namespace HeaderSources
