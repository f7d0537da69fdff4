#pragma once

class CorePlayerPersistedData;

namespace Economy {
class RewardTileItem;
}

/// What the home headers show: the stored player record and the equipped tile design.
namespace HeaderSources {

/// The stored local player record; null without a backend.
/// TODO(Global.Controller): its playerData; the account module's record is the same store.
CorePlayerPersistedData* PlayerData();

/// Shows the public user state's equipped tile design in the preview; an unknown design leaves it as it is.
void ShowEquippedTile(Economy::RewardTileItem* preview);

} // namespace HeaderSources
