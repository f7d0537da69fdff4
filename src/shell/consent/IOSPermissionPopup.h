#pragma once

#include "shell/popups/PopUp.h"

/// Asks whether the game may send notifications, in match or event wording; yes leads to the device's question.
class IOSPermissionPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* pvpMessage MEMBER _pvpMessage REQUIRED)
    Q_PROPERTY(QQuickItem* eventMessage MEMBER _eventMessage REQUIRED)

public:
    void Initialize(bool isPvp);
    bool IsForPvP() const { return isForPvP; }
    Q_INVOKABLE void YesClicked();
    Q_INVOKABLE void NoClicked();
    void EscapeClicked() override { NoClicked(); }

private:
    QPointer<QQuickItem> _pvpMessage, _eventMessage;
    bool isForPvP = false;
};

/// The notification pre-prompt's counters and answers. Their record is the save data's; the model holds it once
/// loading is over.
namespace NotificationPermissionAsk {

/// One more event visit counted, and saved.
void IncrementEventPermissionAskCount();
/// One more match against a live opponent counted, and saved.
void IncrementPvPPermissionAskCount();
/// Never offered again; the device's own question follows.
void IOSPermissionYes(bool isPvP);
void IOSPermissionLater(bool isPvP);
/// Offers the pre-prompt when a counter stands at one of the stages, in match wording when the match counter does.
void RunIOSPermissionChecks();

/// The counter values at which the pre-prompt is offered.
inline const QList<int> CountDownStages = {2, 6, 21, 51, 101, 201, 501, 1001};

} // namespace NotificationPermissionAsk
