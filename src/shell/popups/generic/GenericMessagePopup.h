/*
 * Declares the plain message popup: a caller fills it with one of the two initialisers, and the
 * button and the back key then leave by the same DismissPopup.
 */
#pragma once

#include "foundation/ui/widgets/MultiTextTitle.h"
#include "shell/popups/PopUp.h"

/// A message with one button that closes it, under an error or an information header.
class GenericMessagePopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* errorBanner MEMBER _errorBanner REQUIRED)
    Q_PROPERTY(QQuickItem* infoBanner MEMBER _infoBanner REQUIRED)
    Q_PROPERTY(MultiTextTitle* errorTitle MEMBER _errorTitle REQUIRED)
    Q_PROPERTY(MultiTextTitle* infoTitle MEMBER _infoTitle REQUIRED)
    Q_PROPERTY(QQuickItem* description MEMBER _description REQUIRED)

public:
    void Initialize(const QString& description, bool showError);
    void InitializeWithTitle(const QString& description, const QString& title, bool showError);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

private:
    // Initialize uses these unchecked: REQUIRED makes the creation fail when the template leaves
    // one unset.
    QPointer<QQuickItem> _errorBanner;
    QPointer<QQuickItem> _infoBanner;
    QPointer<MultiTextTitle> _errorTitle;
    QPointer<MultiTextTitle> _infoTitle;
    QPointer<QQuickItem> _description;
};
