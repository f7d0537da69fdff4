#include "economy/EconomySetup.h"

#include "economy/EconomyPlayerState.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Services.h"

void EconomySetup::ProvideServices()
{
    Services::Provide<PlayerStateEconomy>(std::make_shared<EconomyPlayerState>());
    Services::Provide<Economy::AdFreeStore>(std::make_shared<IAPAdFreeStore>());
}

void EconomySetup::Connect()
{
    Economy::ProgressionManager::Instance();
    RewardManager::Instance();
    MoneyManager::Instance();
    IAPPurchaser::Instance();
}
