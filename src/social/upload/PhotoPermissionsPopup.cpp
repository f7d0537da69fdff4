/*
 * Shows the camera or storage permission text in a popup and wires its two buttons; both close the
 * popup, and the settings button also logs a request for the application's settings.
 */
#include "social/upload/PhotoPermissionsPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "platform/Desktop.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(PhotoPermissionsPopup)

void PhotoPermissionsPopup::Init(bool cameraPermission)
{
    _bodyText->setProperty("text", Translate(cameraPermission ? "camera_permissions" : "storage_permissions"));
}

void PhotoPermissionsPopup::OnCreate()
{
    // These string-based connections are resolved by name at run time, so renaming a slot still
    // compiles but leaves its button dead.
    connect(_settingsButton, SIGNAL(clicked()), this, SLOT(SettingsButtonClick()));
    connect(_laterButton, SIGNAL(clicked()), this, SLOT(ClosePopup()));
}

void PhotoPermissionsPopup::ClosePopup()
{
    PopupManager::Instance()->DismissPopup();
}

void PhotoPermissionsPopup::OpenAppSettings()
{
    ClosePopup();
    // The phone's page of this application's settings; the desktop has none to open.
    Log::Info("Opening the application's settings: android.settings.APPLICATION_DETAILS_SETTINGS, package:{0}",
              QString("com.lettaro.game"));
}
