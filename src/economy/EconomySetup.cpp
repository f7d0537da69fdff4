#include "economy/EconomySetup.h"

#include "economy/EconomyPlayerState.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/ReturnGiftController.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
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
    // The daily gift and the seasonal bundles listen to the settings and the server clock from the start.
    Economy::RewardUtil::DailyRewardController();
    Economy::RewardUtil::SeasonalRewardController();
    Economy::ReturnGiftController::Instance();
    MoneyManager::Instance();
    IAPPurchaser::Instance();
}
