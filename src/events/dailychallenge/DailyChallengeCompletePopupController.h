#pragma once

#include "shell/popups/PopUp.h"

/// Says that today's challenge has been played already.
class DailyChallengeCompletePopupController : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* continueBtn MEMBER _continueBtn REQUIRED)

public:
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

private:
    QPointer<QQuickItem> _continueBtn;
};
