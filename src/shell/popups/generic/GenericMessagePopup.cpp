/*
 * Fills the message popup's text and shows one of its two banners, error or information.
 */
#include "shell/popups/generic/GenericMessagePopup.h"

#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(GenericMessagePopup)

void GenericMessagePopup::Initialize(const QString& description, bool showError)
{
    _description->setProperty("text", description);
    _errorBanner->setVisible(showError);
    _infoBanner->setVisible(!showError);
}

void GenericMessagePopup::InitializeWithTitle(const QString& description, const QString& title, bool showError)
{
    // Only the shown banner's title is set; the hidden one keeps what the template gave it.
    Initialize(description, showError);
    (showError ? _errorTitle : _infoTitle)->SetText(title);
}

void GenericMessagePopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
