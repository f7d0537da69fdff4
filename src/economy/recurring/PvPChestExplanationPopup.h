#pragma once

#include "shell/popups/PopUp.h"

namespace Economy {

/// Explains the daily chest: its three tiers with their points, a tick on each one paid out today, and the time
/// until the chest starts again.
class PvPChestExplanationPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tickCommon MEMBER _tickCommon REQUIRED)
    Q_PROPERTY(QQuickItem* tickRare MEMBER _tickRare REQUIRED)
    Q_PROPERTY(QQuickItem* tickEpic MEMBER _tickEpic REQUIRED)
    Q_PROPERTY(QQuickItem* descCommon MEMBER _descCommon REQUIRED)
    Q_PROPERTY(QQuickItem* descRare MEMBER _descRare REQUIRED)
    Q_PROPERTY(QQuickItem* descEpic MEMBER _descEpic REQUIRED)
    Q_PROPERTY(QQuickItem* descText MEMBER _descText REQUIRED)
    Q_PROPERTY(QQuickItem* timerText MEMBER _timerText REQUIRED)
    Q_PROPERTY(QQuickItem* yesButton MEMBER _yesButton REQUIRED)

public:
    void Init();
    Q_INVOKABLE void Dismiss();
    void EscapeClicked() override { Dismiss(); }

private:
    QPointer<QQuickItem> _tickCommon;
    QPointer<QQuickItem> _tickRare;
    QPointer<QQuickItem> _tickEpic;
    QPointer<QQuickItem> _descCommon;
    QPointer<QQuickItem> _descRare;
    QPointer<QQuickItem> _descEpic;
    QPointer<QQuickItem> _descText;
    QPointer<QQuickItem> _timerText;
    QPointer<QQuickItem> _yesButton;
};

} // namespace Economy
