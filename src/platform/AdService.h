#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <QObject>
#include <QPointer>
#include <QString>

/// A failure the advertisement network reports: its code and what it means.
struct AdError {
    int code = 0;
    QString description;
};

/// The two kinds of advertisement the network serves, each started with the application key.
enum class AdUnit { RewardedVideo, Interstitial };

/// The advertisement network: rewarded videos, which pay once watched to the end, and interstitials, shown at a
/// named placement. Everything it reports arrives through its events, on the main thread.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void SetConsent(bool granted) = 0;
    virtual void Init(const QString& applicationKey, AdUnit unit) = 0;
    /// A diagnostic of the set-up, written to the log.
    virtual void ValidateIntegration() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const QString& placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Event<> RewardedVideoAdOpened;
    Event<> RewardedVideoAdClosed;
    /// With the placement that pays.
    Event<QString> RewardedVideoAdRewarded;
    Event<bool> RewardedVideoAvailabilityChanged;
    Event<> RewardedVideoAdStarted;
    Event<> RewardedVideoAdEnded;
    Event<AdError> RewardedVideoAdShowFailed;
    Event<QString> RewardedVideoAdClicked;
    Event<> InterstitialAdClosed;
    Event<AdError> InterstitialAdLoadFailed;
    Event<> InterstitialAdReady;
    Event<> InterstitialAdShowSucceeded;
    Event<> InterstitialAdOpened;
    Event<AdError> InterstitialAdShowFailed;
    Event<> InterstitialAdClicked;
};

/// The desktop's own stand-in network, with no outside service: it "plays" each advertisement for a few seconds of
/// game time, in which the player may click it or close it early; a rewarded video closed early pays nothing. It
/// has no fill while unavailable or while the device is offline. It shows what it plays on the stage's system
/// layer and writes it to the log.
class AdPlaybackScreen;

class LocalAdService : public AdService {
public:
    static inline const QString DefaultRewardedPlacement = "DefaultRewardedVideo";
    /// How long each advertisement plays, and how long the network takes to fill a request.
    static constexpr double RewardedVideoSeconds = 15;
    static constexpr double InterstitialSeconds = 5;
    static constexpr double FillSeconds = 1;

    LocalAdService();
    ~LocalAdService() override;

    void SetConsent(bool granted) override { _consent = granted; }
    void Init(const QString& applicationKey, AdUnit unit) override;
    void ValidateIntegration() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial(const QString& placement) override;
    bool IsRewardedVideoAvailable() const override { return _videoAvailable; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override { _paused = paused; }

    /// Whether the network has advertisements to give; without, loads fail and videos become unavailable.
    void SetFill(bool fill);
    bool IsPlaying() const { return _playing != Playing::Nothing; }
    bool IsPlayingRewardedVideo() const { return _playing == Playing::RewardedVideo; }
    /// The placement being played, or empty.
    const QString& Placement() const { return _placement; }
    /// Seconds of game time left of the advertisement being played.
    double SecondsLeft() const;
    /// The player taps the advertisement.
    void Click();
    /// The player closes the advertisement before its end: a rewarded video then pays nothing.
    void Close();
    /// Raised when an advertisement starts or stops playing.
    Event<> PlayingChanged;

private:
    enum class Playing { Nothing, RewardedVideo, Interstitial };

    bool HasFill() const;
    void FillVideo();
    void SetVideoAvailable(bool available);
    Routine Play(Playing what, double seconds);
    void Finish(bool watchedToTheEnd);

    QObject _owner;
    QString _applicationKey;
    bool _consent = false;
    bool _fill = true;
    bool _paused = false;
    bool _rewardedUnit = false;
    bool _interstitialUnit = false;
    bool _interstitialReady = false;
    bool _videoAvailable = false;
    Playing _playing = Playing::Nothing;
    QString _placement;
    double _endsAt = 0;
    QPointer<AdPlaybackScreen> _screen;
    RoutineHandle _play;
    RoutineHandle _loading;
    RoutineHandle _filling;
};
