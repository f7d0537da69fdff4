/*
 * Finds the player record through the controller or, without one, through the backend, and draws
 * the equipped tile by following its stored name to an unlockable and on to that unlockable's
 * container.
 */
#include "shell/home/header/HeaderSources.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"

namespace HeaderSources {

CorePlayerPersistedData* PlayerData()
{
    // A controller's answer is final, even when it is null; the backend is asked only when there
    // is no controller.
    if (const Global::Controller* controller = Global::Controller::getInstance())
        return controller->PlayerData();
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    return user ? &user->CorePlayerData() : nullptr;
}

void ShowEquippedTile(Economy::RewardTileItem* preview)
{
    if (!preview)
        return;
    const auto tile = Economy::RewardUtil::GetUnlockable(UserStateUtil::PublicData()->CurrentTileback);
    if (!tile)
        return;
    if (const auto container = tile->GetContainer())
        preview->Initialize(*container, nullptr, true);
}

} // namespace HeaderSources
