/*
 * Runs rewarded videos and interstitials through the AdService, pays the reward, and limits how
 * often ads appear. Init starts the ad units and subscribes to the network's callbacks, or waits
 * for a connection before starting the units. A caller asks CanWatchRewardedAd, then calls
 * PlayRewardedVideo, whose reward is paid later from the callbacks; ShowInterstitial makes that
 * check itself. The limits rest on two saved lists, ads watched and ads offered, in which the last
 * record is taken as the latest, so the code that updates them has to keep that order.
 */
#include "economy/ads/AdManager.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AttributionManager.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "platform/AdService.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/needs/PlayerStateReports.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"

namespace Economy {

namespace {

/// The device's local time, on which the daily caps are counted.
DateTime LocalNow()
{
    return Clock::Now();
}

// A record without a readable time gets the default DateTime, so callers can compare times without
// testing for null.
DateTime TimeOf(const RewardedAdUsage& usage)
{
    return usage.TimeWatched ? usage.TimeWatched->Date().value_or(DateTime()) : DateTime();
}

QString ListText(const QList<RewardedAdUsage>& list)
{
    return QString::fromUtf8(ToJson(list));
}

} // namespace

// The built-in caps give SettingsOf something to return before the server's settings arrive.
// CheckSettings later puts new records into these same four objects.
AdManager::AdManager()
    : _pvpAdRewardedVideoSettings(MVAdSettings::BuiltIn("PvpRewardedVideoSettings")),
      _shopCloseAdRewardedVideoSettings(MVAdSettings::BuiltIn("ShopCloseRewardedVideoSettings")),
      _leaderboardRewardedVideoSettings(MVAdSettings::BuiltIn("LeaderboardRewardedVideoSettings")),
      _interstitialVideoSettings(MVAdSettings::BuiltIn("InterstitialVideoSettings")),
      _placements(Resources::Table<AdPlacements>("economy/AdManager"))
{
}

// Looked up on each call and null when no network is provided, so callers test the result.
AdService* AdManager::Service()
{
    return Services::Find<AdService>();
}

// Null while the backend or its CommonMethods doesn't exist.
SettingsPersistedData* AdManager::Settings()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? &common->SettingsData() : nullptr;
}

void AdManager::OnCreate()
{
    if (SettingsPersistedData* settings = Settings())
        settings->OnUpdated.Subscribe(this, [this] {
            // Asks for the settings again instead of capturing the pointer from above, which might
            // no longer hold when the update comes.
            if (SettingsPersistedData* current = Settings())
                CheckSettings(*current);
        });
}

void AdManager::CheckSettings(SettingsPersistedData& settings)
{
    const std::pair<const char*, std::shared_ptr<MVAdSettings>> assets[] = {
        {"PvpRewardedVideoSettings", _pvpAdRewardedVideoSettings},
        {"ShopCloseRewardedVideoSettings", _shopCloseAdRewardedVideoSettings},
        {"LeaderboardRewardedVideoSettings", _leaderboardRewardedVideoSettings},
        {"InterstitialVideoSettings", _interstitialVideoSettings},
    };
    // A served value is taken as it is, also one that equals a fresh record; a missing or unreadable one keeps the
    // caps in force.
    for (const auto& [key, asset] : assets)
        if (const auto served = settings.GetClientProperty<std::optional<AdSettings>>(key))
            asset->SetSettings(std::make_shared<AdSettings>(*served));
}

// Kinds without a case of their own share the PvP caps. Use the reference at once and don't store
// it, since a settings update gives the asset a new record.
const AdSettings& AdManager::SettingsOf(RewardedAdType adType) const
{
    switch (adType) {
    case RewardedAdType::Interstitial:
        return *_interstitialVideoSettings->Settings();
    case RewardedAdType::Leaderboard:
        return *_leaderboardRewardedVideoSettings->Settings();
    case RewardedAdType::ShopClose:
        return *_shopCloseAdRewardedVideoSettings->Settings();
    default:
        return *_pvpAdRewardedVideoSettings->Settings();
    }
}

// Can run more than once, because a reconnection calls it again. Consent is passed on before the
// ad units start.
void AdManager::Init()
{
    AdService* service = Service();
    if (!service) {
        Log::Warning("[AdManager] There is no advertisement network");
        return;
    }
    service->SetConsent(true);
    InitAdUnits();
    RegisterEvents();
    // Read after the callbacks are registered, so that a change in availability is caught either
    // here or by the callback.
    _adAvailable = service->IsRewardedVideoAvailable();
    VideoAvailabilityChanged.Raise(_adAvailable);
}

// Starts the units at once when online. Otherwise it waits for one event: the next settings update
// if the game has not been connected yet, or the reconnection if it had a connection and lost it.
void AdManager::InitAdUnits()
{
    AdService* service = Service();
    if (!service)
        return;
    if (Global::ConnectionManager::HasConnection()) {
        service->Init(_placements._applicationKey, AdUnit::RewardedVideo);
        service->Init(_placements._applicationKey, AdUnit::Interstitial);
        service->ValidateIntegration();
        // Fetches the first interstitial ahead of need; OnInterstitialClosed asks for each
        // following one.
        service->LoadInterstitial();
        return;
    }
    const Global::ConnectionManager* connection = Global::ConnectionManager::getInstance();
    if (!connection || !connection->HasBeenConnected()) {
        if (SettingsPersistedData* settings = Settings())
            settings->OnUpdated.SubscribeOnce(this, [this] { InitAdUnitsOnGetSettings(); });
    } else {
        // This path goes back through the whole of Init, while the settings path repeats
        // InitAdUnits alone.
        Global::ConnectionManager::getInstance()->AppReConnected.SubscribeOnce(this,
                                                                               &AdManager::InitAdUnitsOnReconnect);
    }
}

void AdManager::InitAdUnitsOnGetSettings()
{
    Log::Info("Init ad units from get settings");
    InitAdUnits();
}

void AdManager::InitAdUnitsOnReconnect()
{
    Log::Info("Init ad units from reconnect");
    Init();
}

void AdManager::RegisterEvents()
{
    AdService* service = Service();
    // A second run of Init, after a reconnection, must not make every callback arrive twice.
    if (!service || service == _registeredService)
        return;
    // Remembered for comparison: the same service is skipped next time, while a different one
    // would get its own subscriptions.
    _registeredService = service;
    service->RewardedVideoAdOpened.Subscribe(this, &AdManager::OnRewardedVideoAdOpened);
    service->RewardedVideoAdClosed.Subscribe(this, &AdManager::OnRewardedVideoAdClosed);
    service->RewardedVideoAdRewarded.Subscribe(this, &AdManager::OnRewardedVideoAdRewarded);
    service->RewardedVideoAvailabilityChanged.Subscribe(this, &AdManager::OnRewardVideoAvailibiltyChanged);
    service->RewardedVideoAdStarted.Subscribe(this, &AdManager::OnRewardedVideoAdStarted);
    service->RewardedVideoAdEnded.Subscribe(this, &AdManager::OnRewardedVideoAdEnded);
    service->RewardedVideoAdShowFailed.Subscribe(this, &AdManager::OnRewardedVideoAdShowFailed);
    service->RewardedVideoAdClicked.Subscribe(this, &AdManager::OnRewardedVideoClicked);
    service->InterstitialAdClosed.Subscribe(this, &AdManager::OnInterstitialClosed);
    service->InterstitialAdLoadFailed.Subscribe(this, &AdManager::OnInterstitialLoadFailed);
    service->InterstitialAdReady.Subscribe(this, &AdManager::OnInterstitialReady);
    service->InterstitialAdShowSucceeded.Subscribe(this, &AdManager::OnIntersittialAdShow);
    service->InterstitialAdOpened.Subscribe(this, &AdManager::OnInterstitialAdOpened);
    service->InterstitialAdShowFailed.Subscribe(this, &AdManager::OnInterstitialShowFailed);
    service->InterstitialAdClicked.Subscribe(this, &AdManager::OnInterstitialAdClicked);
}

void AdManager::OnPause(bool paused)
{
    if (AdService* service = Service())
        service->OnApplicationPause(paused);
}

void AdManager::OnRewardedVideoAdOpened()
{
    _justWatchedAd = true;
}

// The network may report the close and the reward in either order, and the payout waits for both.
// If the reward came first, it is paid here; if not, the closed flag stays up and
// OnRewardedVideoAdRewarded pays.
void AdManager::OnRewardedVideoAdClosed()
{
    _rewardedVideoAdClosed = true;
    if (_rewardedVideoAdRewarded) {
        RewardFromAd();
        // Both flags go down after the payout, so that a repeated callback doesn't pay a second
        // time.
        _rewardedVideoAdClosed = false;
        _rewardedVideoAdRewarded = false;
    }
    AnalyticsInterface::OnShowAd(false, "RewardedVideoRewardedEvent", "videos");
}

void AdManager::OnRewardedVideoAdRewarded(const QString& placement)
{
    Log::Info("[AdManager] Rewarded video rewarded at {0}", placement);
    _rewardedVideoAdRewarded = true;
    // The video has already closed, so no later callback would pay; it is done now.
    if (_rewardedVideoAdClosed) {
        RewardFromAd();
        _rewardedVideoAdClosed = false;
        _rewardedVideoAdRewarded = false;
    }
}

void AdManager::OnRewardVideoAvailibiltyChanged(bool available)
{
    Log::Info("rewarded video availibility change: {0}", available);
    _adAvailable = available;
    VideoAvailabilityChanged.Raise(available);
}

void AdManager::OnRewardedVideoAdStarted()
{
    Log::Info("[AdManager] Rewarded video started");
}

void AdManager::OnRewardedVideoAdEnded()
{
    Log::Info("[AdManager] Rewarded video ended");
}

void AdManager::OnRewardedVideoAdShowFailed(const AdError& error)
{
    Log::Warning("[AdManager] Rewarded video show failed: {0} {1}", error.code, error.description);
}

void AdManager::OnRewardedVideoClicked(const QString& placement)
{
    Log::Info("[AdManager] Rewarded video clicked at {0}", placement);
    // Kept until RewardFromAd reports it together with the reward.
    _rewardedVideoClick = true;
    AttributionManager::PostEventToAttributionAndSocial("ad clicked");
    AnalyticsInterface::OnAdClick("RewardedVideo");
    AnalyticsInterface::OnShowAd(false, "RewardedVideoClickedEvent", "videos");
}

void AdManager::OnInterstitialClosed()
{
    InterstitialClosedAction.Raise();
    // Reports whether this interstitial was clicked, so the flag is cleared only afterwards, ready
    // for the next one.
    AnalyticsInterface::OnInterstitialWatched(_interstitialClick);
    _interstitialClick = false;
    if (AdService* service = Service())
        service->LoadInterstitial();
}

// Offline, it arranges a single new attempt, on reconnection or on the next settings update, by
// the same choice as InitAdUnits. With a connection it arranges none. The failure is announced in
// both cases.
void AdManager::OnInterstitialLoadFailed(const AdError& error)
{
    Log::Warning("On interstitial load failed: {0}", error.description);
    if (!Global::ConnectionManager::HasConnection()) {
        Global::ConnectionManager* connection = Global::ConnectionManager::getInstance();
        if (connection && connection->HasBeenConnected()) {
            connection->AppReConnected.SubscribeOnce(this, &AdManager::LoadInterstitialOnReconnect);
        } else if (SettingsPersistedData* settings = Settings()) {
            settings->OnUpdated.SubscribeOnce(this, [this] { LoadInterstitialOnReceiveSettings(); });
        }
    }
    InterstitialFailedLoadAction.Raise();
}

void AdManager::LoadInterstitialOnReconnect()
{
    Log::Info("Load interstitial on reconnect");
    if (AdService* service = Service())
        service->LoadInterstitial();
}

void AdManager::LoadInterstitialOnReceiveSettings()
{
    Log::Info("Load interstitial on receive settings");
    if (AdService* service = Service())
        service->LoadInterstitial();
}

void AdManager::OnInterstitialReady()
{
    Log::Info("[AdManager] Interstitial ready");
}

void AdManager::OnIntersittialAdShow()
{
    AnalyticsInterface::OnShowAd(true, "InterstitialShowSucceededEvent", "interstitials");
}

void AdManager::OnInterstitialAdOpened()
{
    Log::Info("[AdManager] Interstitial opened");
}

void AdManager::OnInterstitialShowFailed(const AdError& error)
{
    Log::Warning("Interstitial show failed: {0}", error.description);
    InterstitialFailedShowAction.Raise();
}

void AdManager::OnInterstitialAdClicked()
{
    // Read and cleared when the interstitial closes.
    _interstitialClick = true;
    AnalyticsInterface::OnAdClick("Interstitial");
    AnalyticsInterface::OnShowAd(true, "InterstitialClickedEvent", "interstitials");
}

// Stores what the reward is and how to pay it, because the payout comes later through the
// network's callbacks. There is room for one video at a time: another call replaces the stored
// reward and callback. The caps aren't checked here, so the caller has to ask CanWatchRewardedAd
// first.
void AdManager::PlayRewardedVideo(const QString& rewardType, const QString& rewardCurrency, int rewardAmount,
                                  RewardedAdType /*adType*/, std::function<void()> callbackAction)
{
    _rewardType = rewardType;
    _rewardCurrency = rewardCurrency;
    _rewardAmount = rewardAmount;
    // A video closed without a reward leaves its closed flag up. Left standing, it would make the
    // next video pay on its reward callback, before that video had closed.
    _rewardedVideoAdClosed = false;
    _rewardedVideoAdRewarded = false;
    _rewardedVideoCallback = std::move(callbackAction);
    _justWatchedAd = true;
    if (AdService* service = Service())
        service->ShowRewardedVideo();
}

// Pays through the stored callback first, then counts the video in the player's stats, saves the
// user state and reports to analytics.
void AdManager::RewardFromAd()
{
    // Runs a copy, because the callback may start another video, and that would replace the stored
    // function while it is still running.
    if (const auto callback = _rewardedVideoCallback)
        callback();
    // Fetched after the callback, so that the stat is added to the state as the callback left it.
    const auto data = UserStateUtil::Data();
    if (StatsManager* stats = StatsManager::Instance())
        stats->UpdateTrackedStat("gameplay_watchvideo", 1, *data);
    UserStateUtil::WriteToDiskAndServer(data);
    AnalyticsInterface::OnShowAd(true, "RewardedVideoRewardedEvent", "videos");
    AnalyticsInterface::OnRewardedVideoShown(_rewardType, _rewardCurrency, _rewardAmount, _rewardedVideoClick);
    Log::Info("[AdManager] Paid {0}: {1} {2}", _rewardType, _rewardAmount, _rewardCurrency);
    _rewardedVideoClick = false;
}

// Adds one to today's count for this kind and moves its record to the end of the list, where
// CanWatchRewardedAd looks for the latest. It changes the list in place but doesn't save it; that
// is left to the caller.
RewardedAdUsage AdManager::RecordAdUsage(QList<RewardedAdUsage>& list, RewardedAdType adType)
{
    const DateTime now = LocalNow();
    RewardedAdUsage record;
    record.AdType = adType;
    record.TimeWatched = std::make_shared<SerializableDateTime>(now);
    const auto found = std::ranges::find_if(list, [&](const RewardedAdUsage& usage) { return usage.AdType == adType; });
    if (found != list.end()) {
        // Copied out before the erase, which invalidates the iterator.
        record = *found;
        list.erase(found);
    }
    const auto watched = record.TimeWatched ? record.TimeWatched->Date() : std::nullopt;
    // Compares calendar days, not 24 hours: a record from 23:50 yesterday is reset at 00:10 today.
    // Four ads yesterday give 1 now, while two earlier today give 3. A record without a readable
    // time keeps its count.
    if (watched && *watched < now.Date())
        record.AmountWatched = 0;
    record.AmountWatched += 1;
    record.TimeWatched = std::make_shared<SerializableDateTime>(now);
    list.append(record);
    return record;
}

// Game types without a placement in the table use the general one at the end.
QString AdManager::InterstitialPlacement(InterstitialGameType interstitialGameType) const
{
    switch (interstitialGameType) {
    case InterstitialGameType::Showdown:
        return _placements._showdownGameOverInterstitial;
    case InterstitialGameType::Blitz:
        return _placements._blitzGameOverInterstitial;
    case InterstitialGameType::Highscore:
        return _placements._highscoreGameOverInterstitial;
    case InterstitialGameType::Totaliser:
        return _placements._totalizerGameOverInterstitial;
    case InterstitialGameType::Instant:
        return _placements._instantGameOverInterstitial;
    case InterstitialGameType::Classic:
        return _placements._classicGameOverInterstitial;
    default:
        return "GameOverInterstitial";
    }
}

// Returns false when the checks refuse the ad. True means that the attempt was counted and passed
// on to the network if there is one, not that the player saw an ad.
bool AdManager::ShowInterstitial(InterstitialGameType interstitialGameType, bool forceShow)
{
    Log::Info("Try show interstitial");
    // Forcing skips the whole check: tutorial, connection, readiness, level, ad-free time and
    // caps. The ad is still counted.
    if (!forceShow && !CanWatchRewardedAd(RewardedAdType::Interstitial)) {
        Log::Info("Can't watch interstitial due to ad settings");
        return false;
    }
    SaveDataManager* saveData = SaveDataManager::Instance();
    // A pointer to the list, which RecordAdUsage changes in place; SaveRewardedAdWatched below
    // gets that same list.
    const auto watches = saveData->RewardedAdWatches();
    const RewardedAdUsage record = RecordAdUsage(*watches, RewardedAdType::Interstitial);
    // A count of 1 means the first interstitial of the local calendar day, so later ones that day
    // don't post the event.
    if (record.AmountWatched == 1) {
        if (ServerTimeUtil::IsDayZero())
            PlayerReports().PostUniqueEvent("1 ad on day 0");
        else if (ServerTimeUtil::IsDayOne())
            PlayerReports().PostUniqueEvent("1 ad on day 1");
    }
    saveData->SaveRewardedAdWatched(watches);
    const QString placement = InterstitialPlacement(interstitialGameType);
    Log::Info("Showing interstitial placement: {0}", placement);
    saveData->SaveTotalAdsWatched(saveData->TotalAdsWatched() + 1);
    if (AdService* service = Service())
        service->ShowInterstitial(placement);
    return true;
}

// Goes from the general conditions to the particular ones: tutorial, connection, an ad ready to
// show, then level and ad-free time for interstitials, and at last the daily cap and the waiting
// time. Apart from log lines it changes nothing, so asking doesn't use up an ad.
bool AdManager::CanWatchRewardedAd(RewardedAdType adType)
{
    const auto data = UserStateUtil::Data();
    if (!data->CompletedGameTutorial) {
        Log::Info("Haven't completed tutorial, don't show ad");
        return false;
    }
    if (!Global::ConnectionManager::HasConnection()) {
        Log::Info("Have no connection, don't show ad");
        return false;
    }
    const AdService* service = Service();
    const bool videoAvailable = service && service->IsRewardedVideoAvailable();
    const bool interstitialReady = service && service->IsInterstitialReady();
    const bool interstitial = adType == RewardedAdType::Interstitial;
    // Each kind is held to its own readiness: a loaded interstitial doesn't help a rewarded video,
    // nor the other way round.
    if (interstitial ? !interstitialReady : !videoAvailable) {
        Log::Info("video not ready or available, adType: {0}, rewardedVideoAvailable: {1}, interstitialAvailable: {2}",
                  EnumName(adType), videoAvailable, interstitialReady);
        return false;
    }
    if (interstitial) {
        // CurrentLevel 3 is the first that passes, which the log text calls level 4.
        if (data->CurrentLevel < 3) {
            Log::Info("Don't show ad as not level 4");
            return false;
        }
        // The end must lie strictly in the past by the server's clock; at the exact end time the
        // ad is still held back.
        if (!(data->AdFreeEndTime < ServerTimeUtil::GetServerTime())) {
            Log::Info("Don't show ad as bought ad free until: {0}", data->AdFreeEndTime.ToString());
            return false;
        }
    }

    SaveDataManager* saveData = SaveDataManager::Instance();
    // Copies, because the filter below removes records that must stay in the saved lists.
    QList<RewardedAdUsage> watches = *saveData->RewardedAdWatches();
    QList<RewardedAdUsage> offers = *saveData->RewardedAdOffers();
    // A rewarded kind is measured by its own records. For an interstitial the lists stay whole, so
    // the latest record of whatever kind counts.
    if (!interstitial) {
        const auto otherKind = [&](const RewardedAdUsage& usage) { return usage.AdType != adType; };
        watches.removeIf(otherKind);
        offers.removeIf(otherKind);
    }
    const AdSettings& settings = SettingsOf(adType);
    // Nothing watched or offered yet means that there is neither a cap nor a wait to apply.
    if (watches.isEmpty() && offers.isEmpty()) {
        Log::Info("didn't find our ad so watch true");
        return true;
    }
    bool latestIsOffer = watches.isEmpty();
    // With records in both lists the later one decides, and at equal times the offer wins. The
    // choice also picks which waiting time applies below.
    if (!watches.isEmpty() && !offers.isEmpty())
        latestIsOffer = TimeOf(offers.last()) >= TimeOf(watches.last());
    const RewardedAdUsage& latest = latestIsOffer ? offers.last() : watches.last();
    const DateTime now = LocalNow();
    const DateTime latestTime = TimeOf(latest);
    // A new local day lifts both the cap and the wait, so an ad at 23:55 doesn't hold back one at
    // 00:05.
    if (latestTime.Date() < now.Date())
        return true;
    // The cap is the number allowed: with a cap of 5, a count of 4 goes on to the wait and a count
    // of 5 is refused.
    if (latest.AmountWatched >= settings.AmountOfAdsPerDay)
        return false;
    const float gap = latestIsOffer ? settings.TimeBetweenAdShowsInHours : settings.TimeBetweenAdViewInHours;
    // The wait must be fully over: with a gap of 0.5 hours after 12:00, 12:30 exactly is still
    // refused and any later moment passes.
    return latestTime.AddHours(gap) < now;
}

// Counts an offer of this kind, then sorts the saved offers by time, so that the last one is the
// latest when CanWatchRewardedAd reads them.
void AdManager::SaveAdOffered(RewardedAdType adType)
{
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto offers = saveData->RewardedAdOffers();
    RecordAdUsage(*offers, adType);
    // Taken before the sort, for the log line at the end.
    const QString before = ListText(*offers);
    // Earliest first; equal times keep their order, so the record updated last stays behind its equals.
    QList<std::pair<DateTime, qsizetype>> order;
    for (qsizetype i = 0; i < offers->size(); ++i)
        order.append({TimeOf(offers->at(i)), i});
    // std::sort doesn't keep equal elements in order by itself; the index as second key does that.
    // Times 10:00, 9:00 and 10:00 at indices 0, 1 and 2 come out as 1, 0, 2.
    std::sort(order.begin(), order.end());
    // Built apart from the old list, because the indices still refer to the old order.
    QList<RewardedAdUsage> sorted;
    for (const auto& [time, index] : order)
        sorted.append(offers->at(index));
    *offers = sorted;
    Log::Info("Before sorting: {0} --- afterSorting: {1}", before, ListText(*offers));
    saveData->SaveRewardedAdOffered(offers);
}

} // namespace Economy
