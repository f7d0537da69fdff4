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
    /// The video button's background and its icon's, whose `color` tints them.
    Q_PROPERTY(QQuickItem* videoButtonBG MEMBER _videoButtonBG)
    Q_PROPERTY(QQuickItem* videoButtonIconBG MEMBER _videoButtonIconBG)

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
    void OnDisable() override;
    void OnStart() override;

private:
    Routine RewardVideoWatched();

    bool _isSwapButton = true;
    bool _isVideoButton = false;
    QPointer<QQuickItem> _containerObject;
    bool _faded = false;
    QPointer<QQuickItem> _videoButtonBG;
    QPointer<QQuickItem> _videoButtonIconBG;
    QColor _videoButtonColorNormal = Qt::white;
    QColor _videoButtonFaded = QColor::fromRgbF(0.6f, 0.6f, 0.6f, 0.5f);
};

} // namespace MatchMain
