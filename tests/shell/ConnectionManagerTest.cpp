/*
 * Switches the simulated network off and on, lets game time run, and checks what the connection
 * watcher makes of it: its failure count, its loss and return events and the offline popup. The
 * helper registers the HTTP service before it spawns the watcher. Its flag for cached core data
 * separates the two tests: without the data a long outage brings the popup, with it the outage is
 * told through the events alone.
 */
#include "shell/connection/ConnectionManager.h"
#include "engine/core/Services.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "shell/popups/PopupManager.h"
#include "support/Testing.h"

namespace {

Global::ConnectionManager& Watch(bool coreDataCached)
{
    Services::Provide<Http>(std::make_shared<NetworkHttp>());
    auto* watch = Spawn<Global::ConnectionManager>(Stage::At(Layer::Scene));
    watch->SetCoreDataCached(coreDataCached);
    return *watch;
}

} // namespace

TEST(ConnectionManager, OfflineDuringStartUpShowsThePopupFromTheFourthCheck)
{
    Network::SetOffline(true);
    Global::ConnectionManager& watch = Watch(false);
    int lost = 0;
    watch.AppLostConnection.Subscribe(Owner::Process(), [&] { ++lost; });
    // The counts fit a check at the start and one every five seconds: those at 0, 5 and 10 have
    // failed by 14.5, and the one at 15 is the fourth.
    RunSeconds(14.5);
    EXPECT_EQ(watch.FailedChecks(), 3);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    RunSeconds(30); // the checks go on, but one offline popup is enough
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    EXPECT_TRUE(PopupManager::Instance()->Queue().isEmpty());
    PopupManager::Instance()->DismissPopup();
    RunSeconds(5.5); // dismissed while still offline: the next check shows it again
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::OfflineError);
    EXPECT_EQ(lost, 0); // it was never connected
    EXPECT_FALSE(Global::ConnectionManager::HasConnectionElsePopup());
}

TEST(ConnectionManager, ALossIsToldOnceAndTheReturnToo)
{
    Global::ConnectionManager& watch = Watch(true);
    QStringList heard;
    watch.AppLostConnection.Subscribe(Owner::Process(), [&] { heard.append("lost"); });
    watch.AppReConnected.Subscribe(Owner::Process(), [&] { heard.append("back"); });
    RunFrames(2);
    EXPECT_TRUE(watch.Connected());

    Network::SetOffline(true);
    // An outage that ends before the fourth failure clears the count and raises neither event, so
    // a short gap goes unnoticed by subscribers.
    RunSeconds(12); // three failures
    Network::SetOffline(false);
    RunSeconds(5);
    EXPECT_EQ(watch.FailedChecks(), 0);
    EXPECT_TRUE(heard.isEmpty());

    Network::SetOffline(true);
    RunSeconds(30);
    Network::SetOffline(false);
    RunSeconds(5);
    EXPECT_EQ(heard, (QStringList{"lost", "back"}));
    EXPECT_FALSE(PopupManager::Instance()->HasPopup()); // the core data was there
}
