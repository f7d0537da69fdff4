#pragma once

#include "economy/ads/AdFreeAfterPurchase.h"
#include "shell/popups/PopUp.h"

namespace Economy {

/// Tells the player that a gem pack came with ad-free days, which it adds as it opens.
class AdFreeAfterPurchasePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bodyText MEMBER _bodyText REQUIRED)
    Q_PROPERTY(QQuickItem* confirmButton MEMBER _confirmButton REQUIRED)

public:
    /// Extends the ad-free period by `adFreeTime` days and words the news by `state`.
    void Init(AdFreeState state, float adFreeTime);
    Q_INVOKABLE void Confirm();
    void EscapeClicked() override { Confirm(); }

private:
    void SetAdFree(float adFreeTime);

    QPointer<QQuickItem> _bodyText;
    QPointer<QQuickItem> _confirmButton;
};

} // namespace Economy
