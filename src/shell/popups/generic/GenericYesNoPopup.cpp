/*
 * Fills a question popup and runs the caller's action for the answer given. Initialize stores both
 * actions, and Confirm and Deny run them without closing anything themselves. DismissPopup goes
 * through the manager and runs neither action.
 */
#include "shell/popups/generic/GenericYesNoPopup.h"

#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(GenericYesNoPopup)

void GenericYesNoPopup::Initialize(const QString& description, const QString& confirmButtonText,
                                   const QString& denyButtonText, std::function<void()> confirmButtonAction,
                                   std::function<void()> denyButtonAction, bool showError)
{
    _description->setProperty("text", description);
    _errorTitleGO->setVisible(showError);
    _infoTitleGO->setVisible(!showError);
    _confirm = std::move(confirmButtonAction);
    _deny = std::move(denyButtonAction);
    _confirmButtonText->setProperty("text", confirmButtonText);
    _denyButtonText->setProperty("text", denyButtonText);
}

void GenericYesNoPopup::InitializeWithTitle(const QString& description, const QString& title,
                                            const QString& confirmButtonText, const QString& denyButtonText,
                                            std::function<void()> confirmButtonAction,
                                            std::function<void()> denyButtonAction, bool showError)
{
    Initialize(description, confirmButtonText, denyButtonText, std::move(confirmButtonAction),
               std::move(denyButtonAction), showError);
    (showError ? _errorTitle : _infoTitle)->SetText(title);
}

void GenericYesNoPopup::Confirm()
{
    if (const auto action = _confirm) // the action may dismiss, and so destroy, this popup
        action();
}

void GenericYesNoPopup::Deny()
{
    // Copied for the same reason as in Confirm. An empty action makes the answer do nothing, and
    // the question stays open.
    if (const auto action = _deny)
        action();
}

void GenericYesNoPopup::EscapeClicked()
{
    // Raises the button's own signal by name, so the item needs a `clicked` without arguments, and
    // Deny is reached only through what the template connects to it.
    QMetaObject::invokeMethod(_denyButton, "clicked");
}

void GenericYesNoPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
