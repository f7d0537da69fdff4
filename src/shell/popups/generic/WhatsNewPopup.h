/*
 * Declares the popup for the release notes, which takes no arguments: it reads its content from
 * the settings table by itself.
 */
#pragma once

#include "foundation/ui/widgets/MultiTextTitle.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/generic/WhatsNewSettings.h"

/// The news of a release. Shown, it marks the notes as seen by the player.
class WhatsNewPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText)
    Q_PROPERTY(MultiTextTitle* multiTextTitle MEMBER _multiTextTitle)
    Q_PROPERTY(QQuickItem* descText MEMBER _descText REQUIRED)
    Q_PROPERTY(QQuickItem* bannerImage MEMBER _bannerImage REQUIRED)

public:
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

    // Static, so the notes can be read without making a popup.
    static WhatsNewSettings Settings();

protected:
    void OnEnable() override;

private:
    // Holds only defaults until the first OnEnable.
    WhatsNewSettings _settings;
    QPointer<QQuickItem> _titleText;
    QPointer<MultiTextTitle> _multiTextTitle;
    QPointer<QQuickItem> _descText;
    QPointer<QQuickItem> _bannerImage;
    // Set by the first OnEnable and never cleared.
    bool _shown = false;
};
