#pragma once

#include "match/screens/buttons/PricedButton.h"

namespace MatchMain {

/// One of a pair that offers a swap or a hint either for gems or for watching a video.
class DualSwapHintButton : public PricedButton {
    Q_OBJECT
    Q_PROPERTY(bool isSwapButton MEMBER _isSwapButton)
    Q_PROPERTY(bool isVideoButton MEMBER _isVideoButton)
    /// The hint pair's container, for the hint buttons.
    Q_PROPERTY(QQuickItem* containerObject MEMBER _containerObject)
    Q_PROPERTY(bool faded READ IsFaded NOTIFY stateChanged)

public:
    explicit DualSwapHintButton(QQuickItem* parent = nullptr) : PricedButton(parent) {}

    void UpdateButton(long long cost, long long diamondTotal);
    void CheckVideoAvailability(bool videoAvailable);
    void FadeVideoButton(bool fadeButtonOut);
    Q_INVOKABLE void Click();
    void WatchAdClick();
    void RewardVideoWatchedCallback();
    void CheckAnalyticsAndHints();

    bool IsFaded() const { return _faded; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    Routine RewardVideoWatched();

    bool _isSwapButton = true;
    bool _isVideoButton = false;
    QPointer<QQuickItem> _containerObject;
    bool _faded = false;
};

} // namespace MatchMain
