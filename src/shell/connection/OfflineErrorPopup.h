#pragma once

#include "shell/popups/PopUp.h"

/// Says that the game cannot reach the network; its button closes it.
class OfflineErrorPopup : public PopUp {
    Q_OBJECT

public:
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

protected:
    /// It always comes to the front: above the loading spinner and the terms and help pages as well.
    void OnCreate() override;
};

/// A message about the connection, with one button that closes it.
class ConnectionMonitorPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* description MEMBER _description REQUIRED)

public:
    void Initialize(const QString& description);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

private:
    QPointer<QQuickItem> _description;
};
