#pragma once

#include "shell/popups/PopUp.h"

/// Offers a lost daily-challenge streak back for gems, or to let it go. It closes before the choice is carried out,
/// so that the offline or shop popup can follow a choice that cannot be made now.
class RecoverStreakPopupController : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* reclaimButton MEMBER _reclaimButton REQUIRED)
    Q_PROPERTY(QQuickItem* discardButton MEMBER _discardButton REQUIRED)
    Q_PROPERTY(QQuickItem* daysString MEMBER _daysString REQUIRED)
    Q_PROPERTY(QQuickItem* gemCost MEMBER _gemCost REQUIRED)

public:
    void Init(int oldStreakCount);
    Q_INVOKABLE void ReclaimStreak();
    Q_INVOKABLE void DiscardStreak();
    /// Closing decides nothing: the lost streak keeps waiting.
    void EscapeClicked() override;

private:
    QPointer<QQuickItem> _reclaimButton;
    QPointer<QQuickItem> _discardButton;
    QPointer<QQuickItem> _daysString;
    QPointer<QQuickItem> _gemCost;
};
