/*
 * Equipping writes the tile's ID into the public user state and hands that state on for saving
 * before the event is raised, so listeners that read it find the new tile.
 */
#include "economy/collection/TileEquipping.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/RewardManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace Economy::TileEquipping {

void Equip(const QString& unlockableID, const QString& unlockableName)
{
    const auto publicData = UserStateUtil::PublicData();
    publicData->CurrentTileback = unlockableID;
    UserStateUtil::WriteToDiskAndServer(publicData);
    RewardManager::Instance()->EquippedTileChanged.Raise();
    AnalyticsInterface::OnTilebackEquipped(unlockableName);
}

} // namespace Economy::TileEquipping
