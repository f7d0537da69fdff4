#pragma once

#include "economy/ads/AdManager.h"
#include "engine/core/Services.h"
#include "platform/AdService.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"

namespace AdsTesting {

using namespace Economy;

/// A logged-in player past the tutorial at level index 3, the stand-in network, and the ad manager started.
struct AdsFixture {
    /// Offline, the network is left unstarted.
    explicit AdsFixture(int level = 3, bool online = true)
    {
        MvPrivateUserStateData record;
        record.CompletedGameTutorial = true;
        record.CurrentLevel = level;
        PlayerStateServer::KeepOnDevice(record);
        network = &static_cast<LocalAdService&>(Services::Provide<AdService>(std::make_shared<LocalAdService>()));
        server.Start();
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        ads = AdManager::Instance();
        SetOnline(online);
        ads->Init();
        if (online)
            Require(RunUntil([&] { return network->IsRewardedVideoAvailable() && network->IsInterstitialReady(); }),
                    "The network never filled");
    }

    std::shared_ptr<MvPrivateUserStateData> Data() const { return UserStateUtil::Data(); }
    SaveDataManager& SaveData() const { return *SaveDataManager::Instance(); }
    void SetOnline(bool online) { server.server.http->reachable = online; }

    PlayerStateServer server;
    LocalAdService* network = nullptr;
    AdManager* ads = nullptr;
};

/// A usage record of the kind, last used `ago` before now, `count` times that day.
inline RewardedAdUsage Usage(RewardedAdType type, TimeSpan ago, int count)
{
    RewardedAdUsage usage;
    usage.AdType = type;
    usage.TimeWatched = std::make_shared<SerializableDateTime>(Clock::Now() - ago);
    usage.AmountWatched = count;
    return usage;
}

} // namespace AdsTesting
