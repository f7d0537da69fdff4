/*
 * Imitates an advertisement network with timed routines: a fill delay makes an interstitial or a
 * video available, a show call starts Play, and Finish clears up after the time runs out or Close
 * is called. Interstitials are loaded on request, while videos are refilled after Init,
 * SetFill(true) and each playback. Both kinds share _play, _playing and _placement, so one
 * advertisement plays at a time. Outcomes are reported through events.
 */
#include "platform/AdService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "platform/AdPlaybackScreen.h"
#include "platform/Network.h"

namespace {

const AdError NoFill{509, "No ads to show"};
const AdError NotReady{520, "Nothing is loaded to show"};
const AdError NotInitialised{508, "The advertisement unit is not initialised"};

} // namespace

LocalAdService::LocalAdService() = default;

LocalAdService::~LocalAdService()
{
    // The fill callbacks capture this and Play uses the members after its wait, so none of the
    // three may outlive the service.
    _play.Stop();
    _loading.Stop();
    _filling.Stop();
}

void LocalAdService::Init(const QString& applicationKey, AdUnit unit)
{
    _applicationKey = applicationKey;
    Log::Info("[Ads] {0} unit started with key {1}, consent {2}",
              unit == AdUnit::RewardedVideo ? "Rewarded video" : "Interstitial", applicationKey, _consent);
    // Each call starts one unit, so using both kinds takes two calls. An interstitial then waits
    // for LoadInterstitial, while the video starts filling at once.
    if (unit == AdUnit::Interstitial) {
        _interstitialUnit = true;
        return;
    }
    _rewardedUnit = true;
    FillVideo();
}

void LocalAdService::ValidateIntegration()
{
    Log::Info("[Ads] Integration: key {0}, rewarded video {1}, interstitial {2}",
              _applicationKey.isEmpty() ? QString("missing") : QString("set"), _rewardedUnit ? "on" : "off",
              _interstitialUnit ? "on" : "off");
}

bool LocalAdService::HasFill() const
{
    return _fill && !Network::IsOffline();
}

void LocalAdService::SetFill(bool fill)
{
    _fill = fill;
    // A fill already under way is not stopped; its callback asks HasFill when the delay ends and
    // so finds nothing to offer.
    if (!fill) {
        _interstitialReady = false;
        SetVideoAvailable(false);
    } else {
        FillVideo();
    }
}

void LocalAdService::FillVideo()
{
    if (!_rewardedUnit || _videoAvailable || _filling.IsRunning())
        return;
    _filling = Routines::After(&_owner, FillSeconds, [this] { SetVideoAvailable(HasFill()); });
}

void LocalAdService::SetVideoAvailable(bool available)
{
    // Listeners hear changes only, and the flag is updated first so that a handler reads the new
    // value.
    if (_videoAvailable == available)
        return;
    _videoAvailable = available;
    RewardedVideoAvailabilityChanged.Raise(available);
}

void LocalAdService::LoadInterstitial()
{
    // A second request during the delay joins the first, and one event answers both.
    if (_loading.IsRunning())
        return;
    _loading = Routines::After(&_owner, FillSeconds, [this] {
        if (!_interstitialUnit) {
            InterstitialAdLoadFailed.Raise(NotInitialised);
        } else if (!HasFill()) {
            InterstitialAdLoadFailed.Raise(NoFill);
        } else {
            _interstitialReady = true;
            InterstitialAdReady.Raise();
        }
    });
}

void LocalAdService::ShowInterstitial(const QString& placement)
{
    if (!_interstitialReady || IsPlaying()) {
        InterstitialAdShowFailed.Raise(NotReady);
        return;
    }
    // Each load pays for one showing; the next needs another LoadInterstitial.
    _interstitialReady = false;
    _placement = placement;
    _play = Routines::Start(&_owner, Play(Playing::Interstitial, InterstitialSeconds));
}

void LocalAdService::ShowRewardedVideo()
{
    if (!_videoAvailable || IsPlaying()) {
        RewardedVideoAdShowFailed.Raise(_rewardedUnit ? NoFill : NotInitialised);
        return;
    }
    // Withdrawn before playing, since FillVideo, called from Finish, returns at once while a video
    // still counts as available.
    SetVideoAvailable(false);
    _placement = DefaultRewardedPlacement;
    _play = Routines::Start(&_owner, Play(Playing::RewardedVideo, RewardedVideoSeconds));
}

double LocalAdService::SecondsLeft() const
{
    return IsPlaying() ? std::max(0.0, _endsAt - Clock::Time()) : 0;
}

Routine LocalAdService::Play(Playing what, double seconds)
{
    // Set before any event is raised, so that handlers asking IsPlaying or SecondsLeft get this
    // advertisement's values.
    _playing = what;
    _endsAt = Clock::Time() + seconds;
    Log::Info("[Ads] Playing {0} at {1} for {2} s",
              what == Playing::RewardedVideo ? "a rewarded video" : "an interstitial", _placement, seconds);
    _screen = Templates::Create<AdPlaybackScreen>("AdPlayback", Stage::At(Layer::System));
    _screen->Init(this, what == Playing::RewardedVideo);
    PlayingChanged.Raise();
    if (what == Playing::RewardedVideo) {
        RewardedVideoAdOpened.Raise();
        RewardedVideoAdStarted.Raise();
    } else {
        InterstitialAdOpened.Raise();
        InterstitialAdShowSucceeded.Raise();
    }
    co_await Seconds(seconds);
    Finish(true);
}

void LocalAdService::Click()
{
    if (_playing == Playing::RewardedVideo)
        RewardedVideoAdClicked.Raise(_placement);
    else if (_playing == Playing::Interstitial)
        InterstitialAdClicked.Raise();
}

void LocalAdService::Close()
{
    if (!IsPlaying())
        return;
    // Stops the wait inside Play; otherwise it would run out later and call Finish a second time.
    _play.Stop();
    Finish(false);
}

void LocalAdService::Finish(bool watchedToTheEnd)
{
    // The state is cleared into locals before the events, so handlers already see nothing playing
    // while the reward still carries its placement.
    const Playing what = std::exchange(_playing, Playing::Nothing);
    const QString placement = std::exchange(_placement, QString());
    Log::Info("[Ads] The advertisement at {0} {1}", placement, watchedToTheEnd ? "ended" : "was closed early");
    Destroy(_screen);
    PlayingChanged.Raise();
    if (what == Playing::RewardedVideo) {
        // Watched to the end, a video raises ended, rewarded, closed, in that order; closed early,
        // it raises only closed.
        if (watchedToTheEnd) {
            RewardedVideoAdEnded.Raise();
            RewardedVideoAdRewarded.Raise(placement);
        }
        RewardedVideoAdClosed.Raise();
        FillVideo();
    } else if (what == Playing::Interstitial) {
        InterstitialAdClosed.Raise();
    }
}
