/*
 * Drives LocalAdService through its rewarded video and interstitial cycles by advancing the game
 * clock with RunSeconds. Heard subscribes to the network's callbacks and turns them into short
 * words, and the tests compare those words, order included, after each stretch of time. Init has
 * to come before an ad can fill, and the waits are a little longer than the service's own
 * constants so that the step in question has surely happened.
 */
#include "platform/AdService.h"
#include "platform/Network.h"
#include "support/Testing.h"

namespace {

/// Every callback of the network, in the order they came.
struct Heard {
    QStringList events;

    explicit Heard(LocalAdService& network)
    {
        // The handlers capture this, so a Heard must stay at its address while the network can
        // still raise events.
        const Owner owner = Owner::Process();
        network.RewardedVideoAdOpened.Subscribe(owner, [this] { events.append("opened"); });
        network.RewardedVideoAdRewarded.Subscribe(owner, [this] { events.append("rewarded"); });
        network.RewardedVideoAdClosed.Subscribe(owner, [this] { events.append("closed"); });
        network.RewardedVideoAdClicked.Subscribe(owner, [this] { events.append("clicked"); });
        network.RewardedVideoAdShowFailed.Subscribe(
            owner, [this](const AdError& error) { events.append(Format("video failed {0}", error.code)); });
        network.RewardedVideoAvailabilityChanged.Subscribe(
            owner, [this](bool available) { events.append(available ? "available" : "unavailable"); });
        network.InterstitialAdReady.Subscribe(owner, [this] { events.append("ready"); });
        network.InterstitialAdLoadFailed.Subscribe(
            owner, [this](const AdError& error) { events.append(Format("load failed {0}", error.code)); });
        network.InterstitialAdShowFailed.Subscribe(owner, [this] { events.append("show failed"); });
        network.InterstitialAdClosed.Subscribe(owner, [this] { events.append("interstitial closed"); });
    }
    // Empties the list as it returns it, so each expectation sees only what came since the
    // previous Take().
    QStringList Take() { return std::exchange(events, {}); }
};

} // namespace

TEST(LocalAdService, PlaysOnTheGameClockAndAVideoClosedEarlyIsNotRewarded)
{
    LocalAdService network;
    Heard heard(network);
    network.ShowRewardedVideo(); // not started
    network.LoadInterstitial();
    RunSeconds(LocalAdService::FillSeconds + 0.1);
    EXPECT_EQ(heard.Take(), (QStringList{"video failed 508", "load failed 508"}));

    network.Init("7c1e94b2d", AdUnit::RewardedVideo);
    network.Init("7c1e94b2d", AdUnit::Interstitial);
    // Only the interstitial is asked for. The video fills by itself after Init, and "available"
    // comes first.
    network.LoadInterstitial();
    RunSeconds(LocalAdService::FillSeconds + 0.1);
    EXPECT_EQ(heard.Take(), (QStringList{"available", "ready"}));

    network.ShowRewardedVideo();
    network.Click();
    // Stops one second short of the end, so no reward may have come yet. The next 1.1 seconds
    // cross the end, and the reward must arrive before the close.
    RunSeconds(LocalAdService::RewardedVideoSeconds - 1);
    EXPECT_EQ(heard.Take(), (QStringList{"unavailable", "opened", "clicked"}));
    RunSeconds(1.1);
    EXPECT_EQ(heard.Take(), (QStringList{"rewarded", "closed"}));

    RunSeconds(LocalAdService::FillSeconds + 0.1);
    network.ShowRewardedVideo();
    RunSeconds(2);
    EXPECT_NEAR(network.SecondsLeft(), LocalAdService::RewardedVideoSeconds - 2, 0.05);
    network.Close();
    // Waiting a full video length after the early Close() shows that no late reward follows, and
    // it is also long enough for the next video to fill.
    RunSeconds(LocalAdService::RewardedVideoSeconds);
    EXPECT_EQ(heard.Take(), (QStringList{"available", "unavailable", "opened", "closed", "available"}));

    network.ShowInterstitial("ClassicGameOverInterstitial");
    // The second call fails at once, while the first interstitial plays on and closes normally.
    network.ShowInterstitial("ClassicGameOverInterstitial"); // one at a time
    RunSeconds(LocalAdService::InterstitialSeconds + 0.1);
    EXPECT_EQ(heard.Take(), (QStringList{"show failed", "interstitial closed"}));
    EXPECT_FALSE(network.IsInterstitialReady()); // each one is loaded anew
}

TEST(LocalAdService, HasNoFillOfflineOrWhenTurnedOff)
{
    LocalAdService network;
    Heard heard(network);
    network.Init("7c1e94b2d", AdUnit::Interstitial);
    // The offline switch is static, not part of this network object, so it is turned back before
    // the second case. That leaves SetFill(false) as the only cause of the second 509.
    Network::SetOffline(true);
    network.LoadInterstitial();
    RunSeconds(LocalAdService::FillSeconds + 0.1);
    Network::SetOffline(false);
    network.SetFill(false);
    network.Init("7c1e94b2d", AdUnit::RewardedVideo);
    network.LoadInterstitial();
    RunSeconds(LocalAdService::FillSeconds + 0.1);
    EXPECT_EQ(heard.Take(), (QStringList{"load failed 509", "load failed 509"}));
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    // The video initialised without fill reported nothing, yet it becomes available once fill
    // returns, with no new Init or load call.
    network.SetFill(true);
    RunSeconds(LocalAdService::FillSeconds + 0.1);
    EXPECT_EQ(heard.Take(), QStringList{"available"});
}
