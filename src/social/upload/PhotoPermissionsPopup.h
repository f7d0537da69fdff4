#pragma once

#include "shell/popups/PopUp.h"

/// Says that the camera or the photos cannot be used without a permission, and leads to the game's settings.
class PhotoPermissionsPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bodyText MEMBER _bodyText REQUIRED)

public:
    void Init(bool cameraPermission);
    Q_INVOKABLE void SettingsButtonClick() { OpenAppSettings(); }
    Q_INVOKABLE void ClosePopup();
    void OpenAppSettings();
    void EscapeClicked() override { ClosePopup(); }

private:
    QPointer<QQuickItem> _bodyText;
};
