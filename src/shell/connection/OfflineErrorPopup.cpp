/*
 * Brings the offline popup to the alerts layer, fills in the text of the connection message, and
 * closes either one through the popup manager.
 */
#include "shell/connection/OfflineErrorPopup.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(OfflineErrorPopup)
QML_TYPE(ConnectionMonitorPopup)

void OfflineErrorPopup::OnCreate()
{
    PopUp::OnCreate();
    if (parentItem() != Stage::At(Layer::Alerts))
        SetParent(this, Stage::At(Layer::Alerts));
}

void OfflineErrorPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

void ConnectionMonitorPopup::Initialize(const QString& description)
{
    // Set by name because the item is held as a plain `QQuickItem`; it has to have a "text"
    // property.
    _description->setProperty("text", description);
}

void ConnectionMonitorPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}
