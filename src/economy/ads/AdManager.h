#pragma once

#include "economy/rewards/MVAdSettings.h"
#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "game/modes/records/EventTypes.h"
#include "playerstate/savedata/SaveDataRecords.h"

#include <QList>

#include <functional>
#include <memory>

class AdService;
struct AdError;
class SettingsPersistedData;

namespace Economy {

/// What the game ships of the advertisement set-up: the network's application key and the placement of each kind
/// of finished match (content/economy/AdManager.json).
struct AdPlacements {
    QString _applicationKey;
    QString _classicGameOverInterstitial = "ClassicGameOverInterstitial";
    QString _instantGameOverInterstitial = "InstantGameOverInterstitial";
    QString _blitzGameOverInterstitial = "BlitzGameOverInterstitial";
    QString _showdownGameOverInterstitial = "ShowdownGameOverInterstitial";
    QString _highscoreGameOverInterstitial = "HighscoreGameOverInterstitial";
    QString _totalizerGameOverInterstitial = "TotalizerGameOverInterstitial";

    void Members(JsonMembers& member)
    {
        member("_applicationKey", _applicationKey);
        member("_classicGameOverInterstitial", _classicGameOverInterstitial);
        member("_instantGameOverInterstitial", _instantGameOverInterstitial);
        member("_blitzGameOverInterstitial", _blitzGameOverInterstitial);
        member("_showdownGameOverInterstitial", _showdownGameOverInterstitial);
        member("_highscoreGameOverInterstitial", _highscoreGameOverInterstitial);
        member("_totalizerGameOverInterstitial", _totalizerGameOverInterstitial);
    }
};

/// The one gateway to the advertisement network. It starts the network once the player's data and the settings are
/// there, plays rewarded videos (the caller's callback pays once the video was watched to its reward and closed)
/// and interstitials after matches, and decides whether an advertisement of a kind may be offered now: tutorial,
/// connection, readiness, the player's level and ad-free period (interstitials only), and daily caps with gaps kept
/// in the device's watch and offer lists. An ad-free period never touches rewarded videos.
class AdManager : public Singleton<AdManager> {
    Q_OBJECT

public:
    AdManager();

    /// Once the user states are set and the settings received: consent, the two units, the callbacks and the
    /// availability. Offline, the units start at the next settings update or reconnection.
    void Init();
    /// `callbackAction` runs once when the video pays out. The caller asks CanWatchRewardedAd first and records
    /// its own watch with RecordAdUsage.
    void PlayRewardedVideo(const QString& rewardType, const QString& rewardCurrency, int rewardAmount,
                           RewardedAdType adType, std::function<void()> callbackAction);
    /// Whether an interstitial was asked of the network. `forceShow` skips every test.
    bool ShowInterstitial(InterstitialGameType interstitialGameType, bool forceShow);
    bool CanWatchRewardedAd(RewardedAdType adType);
    void SaveAdOffered(RewardedAdType adType);
    /// The one rule for a usage record: the kind's record, its day's count reset on a new local day, plus one,
    /// moved to the end of `list`. Gives the updated record; the caller saves the list.
    static RewardedAdUsage RecordAdUsage(QList<RewardedAdUsage>& list, RewardedAdType adType);
    /// The placement of the kind of match.
    QString InterstitialPlacement(InterstitialGameType interstitialGameType) const;

    /// Replaces the four kinds' caps by the server's, keeping the current ones where a property is missing.
    void CheckSettings(SettingsPersistedData& settings);

    bool AdAvailable() const { return _adAvailable; }
    bool JustWatchedAd() const { return _justWatchedAd; }
    void SetJustWatchedAd(bool watched) { _justWatchedAd = watched; }

    const std::shared_ptr<MVAdSettings>& PvpAdRewardedVideoSettings() const { return _pvpAdRewardedVideoSettings; }
    const std::shared_ptr<MVAdSettings>& ShopCloseAdRewardedVideoSettings() const
    {
        return _shopCloseAdRewardedVideoSettings;
    }
    const std::shared_ptr<MVAdSettings>& LeaderboardRewardedVideoSettings() const
    {
        return _leaderboardRewardedVideoSettings;
    }
    const std::shared_ptr<MVAdSettings>& InterstitialVideoSettings() const { return _interstitialVideoSettings; }
    /// The caps that govern the kind.
    const AdSettings& SettingsOf(RewardedAdType adType) const;

    Event<> InterstitialClosedAction;
    Event<> InterstitialFailedLoadAction;
    Event<> InterstitialFailedShowAction;
    Event<bool> VideoAvailabilityChanged;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    static AdService* Service();
    static SettingsPersistedData* Settings();
    void InitAdUnits();
    void InitAdUnitsOnGetSettings();
    void InitAdUnitsOnReconnect();
    void RegisterEvents();
    void LoadInterstitialOnReconnect();
    void LoadInterstitialOnReceiveSettings();

    void OnRewardedVideoAdOpened();
    void OnRewardedVideoAdClosed();
    void OnRewardedVideoAdRewarded(const QString& placement);
    void OnRewardVideoAvailibiltyChanged(bool available);
    void OnRewardedVideoAdStarted();
    void OnRewardedVideoAdEnded();
    void OnRewardedVideoAdShowFailed(const AdError& error);
    void OnRewardedVideoClicked(const QString& placement);
    void OnInterstitialClosed();
    void OnInterstitialLoadFailed(const AdError& error);
    void OnInterstitialReady();
    void OnIntersittialAdShow();
    void OnInterstitialAdOpened();
    void OnInterstitialShowFailed(const AdError& error);
    void OnInterstitialAdClicked();
    void RewardFromAd();

    std::shared_ptr<MVAdSettings> _pvpAdRewardedVideoSettings;
    std::shared_ptr<MVAdSettings> _shopCloseAdRewardedVideoSettings;
    std::shared_ptr<MVAdSettings> _leaderboardRewardedVideoSettings;
    std::shared_ptr<MVAdSettings> _interstitialVideoSettings;
    AdPlacements _placements;
    bool _rewardedVideoClick = false;
    bool _interstitialClick = false;
    bool _justWatchedAd = false;
    bool _adAvailable = false;
    bool _rewardedVideoAdClosed = false;
    bool _rewardedVideoAdRewarded = false;
    QString _rewardType;
    QString _rewardCurrency;
    int _rewardAmount = 0;
    std::function<void()> _rewardedVideoCallback;
    /// The network the callbacks are subscribed on: they are subscribed once, however often Init runs.
    AdService* _registeredService = nullptr;
};

} // namespace Economy
