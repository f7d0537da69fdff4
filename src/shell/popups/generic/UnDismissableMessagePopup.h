#pragma once

#include "shell/popups/PopUp.h"

/// A message that stays for the rest of the session, such as a banned account's.
class UnDismissableMessagePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* errorBanner MEMBER _errorBanner REQUIRED)
    Q_PROPERTY(QQuickItem* infoBanner MEMBER _infoBanner REQUIRED)
    Q_PROPERTY(QQuickItem* description MEMBER _description REQUIRED)

public:
    void Initialize(const QString& description, bool showError);
    void EscapeClicked() override {}

private:
    QPointer<QQuickItem> _errorBanner;
    QPointer<QQuickItem> _infoBanner;
    QPointer<QQuickItem> _description;
};
