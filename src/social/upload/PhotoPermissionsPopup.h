#pragma once

#include "shell/popups/PopUp.h"

/// Says that the camera or the photos cannot be used without a permission, and leads to the game's settings.
class PhotoPermissionsPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bodyText MEMBER _bodyText REQUIRED)
    Q_PROPERTY(QQuickItem* settingsButton MEMBER _settingsButton REQUIRED)
    Q_PROPERTY(QQuickItem* laterButton MEMBER _laterButton REQUIRED)

public:
    void Init(bool cameraPermission);
    void OpenAppSettings();
    void EscapeClicked() override { ClosePopup(); }

public slots:
    void SettingsButtonClick() { OpenAppSettings(); }
    void ClosePopup();

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _bodyText;
    QPointer<QQuickItem> _settingsButton;
    QPointer<QQuickItem> _laterButton;
};
