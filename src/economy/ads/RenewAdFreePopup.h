#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "shell/popups/PopUp.h"

namespace Economy {

/// Offers to renew an ad-free period that ends within a day, with a countdown to its end.
class RenewAdFreePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* purchaseButton MEMBER _purchaseButton REQUIRED)
    Q_PROPERTY(QQuickItem* dismissButton MEMBER _dismissButton REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* priceText MEMBER _priceText REQUIRED)

public:
    /// The remaining-time text of the countdown: the two largest components, never below zero.
    static QString RemainingTimeText(TimeSpan remaining);

    Q_INVOKABLE void Purchase();
    Q_INVOKABLE void Dismiss();
    void EscapeClicked() override { Dismiss(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SetAdFreeTime();
    void OnAdFreePurchased();

    QPointer<QQuickItem> _purchaseButton;
    QPointer<QQuickItem> _dismissButton;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _priceText;
    RoutineHandle _setAdFreeTime;
    Subscription _purchased = Subscription::None;
};

} // namespace Economy
