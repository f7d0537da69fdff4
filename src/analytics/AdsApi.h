#pragma once

#include "engine/scene/Singleton.h"

#include <optional>

class QueueExecutor;

/// The ad network's conversion value, kept in the device's preferences.
class AdConfig {
public:
    static inline const QString SkCurrentConversionValueKey = "SKCurrentConversionValue";

    /// 0 until one is written.
    int CurrentConversionValue();
    void SetCurrentConversionValue(int value);

private:
    std::optional<int> _currentConversionValue;
};

/// The advertising core: it keeps the conversion value and can report an event of its own to the game server. The
/// start-up hands it the server's request queue once.
class AdsApi : public Singleton<AdsApi> {
    Q_OBJECT

public:
    static inline const QString LogTag = "AdsApi";
    static inline const QString EventPrefix = "CoreAds_";
    static constexpr int MINConversionValue = 0;
    static constexpr int MAXConversionValue = 63;

    /// The first call with a queue counts; later ones are ignored.
    void Init(QueueExecutor* queueExecutor);
    bool IsInitialized() const { return _isInitialized; }

    int GetCurrentConversionValue() { return _adConfig.CurrentConversionValue(); }
    /// The desktop reports no conversion value.
    void UpdateConversionValue(int) {}
    /// Sends "CoreAds_" + the name, with the one value under `intKey` when both are given. Needs Init first.
    void TrackEvent(const QString& eventName, const QString& intKey, std::optional<int> value = std::nullopt);

    static void InstanceLog(const QString& message);
    static void InstanceLogWarning(const QString& message);
    static void InstanceLogError(const QString& message);
    void LogError(const QString& message) const;

private:
    AdConfig _adConfig;
    QueueExecutor* _queueExecutor = nullptr;
    bool _isInitialized = false;
};
