#include "playerstate/needs/PlayerStateShell.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Services.h"
#include "foundation/ui/neighbours/Connectivity.h"
#include "game/dictionary/SettingRecords.h"
#include "playerstate/needs/PlayerStateEconomy.h"

void PlayerStateShell::ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                                    const std::shared_ptr<MvPrivateUserStateData>& data)
{
    if (!rewards.isEmpty())
        if (PlayerStateEconomy* economy = PlayerEconomy())
            economy->AwardVariousDirect(rewards, "TilesMigration", {}, data, true);
}

bool PlayerStateShell::HasClassicGames() const
{
    Corvane* corvane = Corvane::Existing();
    CommonMethods* common = corvane ? corvane->Get<CommonMethods>() : nullptr;
    return !common || common->SettingsData()
                          .GetClientProperty<ClassicGamesAvailability>(ClassicGamesAvailability::Key)
                          .HasClassicGames;
}

bool PlayerStateShell::HasConnection() const
{
    const Connectivity* connectivity = Services::Find<Connectivity>();
    return !connectivity || connectivity->HasConnection();
}

PlayerStateShell& PlayerShell()
{
    static PlayerStateShell fallback;
    PlayerStateShell* provided = Services::Find<PlayerStateShell>();
    return provided ? *provided : fallback;
}
