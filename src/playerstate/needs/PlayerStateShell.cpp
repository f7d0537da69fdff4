/*
 * Supplies the answers used when the game provides no shell of its own, reading the backend's
 * settings and the connectivity service. PlayerShell chooses between the provided shell and this
 * default.
 */
#include "playerstate/needs/PlayerStateShell.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Services.h"
#include "foundation/ui/neighbours/Connectivity.h"
#include "game/dictionary/SettingRecords.h"
#include "shell/popups/PopupManager.h"

void PlayerStateShell::ShowTilesMigrationIntroPopup(const QList<Global::EventReward>& rewards,
                                                    const std::shared_ptr<MvPrivateUserStateData>& data)
{
    PopupManager::Instance()->ShowTilesMigrationIntroPopup(rewards, data);
}

bool PlayerStateShell::HasClassicGames() const
{
    Corvane* corvane = Corvane::Existing();
    CommonMethods* common = corvane ? corvane->Get<CommonMethods>() : nullptr;
    // The missing backend is tested first, so the settings are read only when there is something
    // to read them from.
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
    // Asked anew each time, so callers should not keep the reference from before the game provides
    // its shell.
    PlayerStateShell* provided = Services::Find<PlayerStateShell>();
    return provided ? *provided : fallback;
}
