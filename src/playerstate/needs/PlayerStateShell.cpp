#include "playerstate/needs/PlayerStateShell.h"

#include "engine/core/Services.h"
#include "playerstate/needs/PlayerStateEconomy.h"

void PlayerStateShell::ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                                    const std::shared_ptr<MvPrivateUserStateData>& data)
{
    if (!rewards.isEmpty())
        if (PlayerStateEconomy* economy = PlayerEconomy())
            economy->AwardVariousDirect(rewards, "TilesMigration", {}, data, true);
}

PlayerStateShell& PlayerShell()
{
    static PlayerStateShell fallback;
    PlayerStateShell* provided = Services::Find<PlayerStateShell>();
    return provided ? *provided : fallback;
}
