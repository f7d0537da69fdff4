/*
 * Registers the backend methods, provides the game modes' view of the player, and ties the server
 * clock to the backend's settings answers. AddModules must run before the backend is created and
 * Connect after it.
 */
#include "playerstate/PlayerStateSetup.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Services.h"
#include "playerstate/PlayerEventState.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/MvUserStateMethods.h"

void PlayerStateSetup::AddModules(CorvaneModules& modules)
{
    modules.additionalMethods.append(std::make_shared<MvUserStateMethods>());
    modules.additionalMethods.append(std::make_shared<CorvaneApi::StatisticMethods>());
}

void PlayerStateSetup::ProvideServices()
{
    Services::Provide<EventPlayerState>(std::make_shared<PlayerEventState>());
}

void PlayerStateSetup::Connect()
{
    Corvane* corvane = Corvane::Existing();
    CommonMethods* common = corvane ? corvane->Get<CommonMethods>() : nullptr;
    // Without a backend or its common methods the clock is not subscribed, and it goes on using
    // the saved offset.
    if (common)
        common->OnSettingsUpdated().Subscribe(corvane, &ServerTimeUtil::UpdateServerOffset);
    // Called for its effect alone: asking for the instance starts the manager.
    StatsManager::Instance();
}
