#include "shell/popups/generic/UnDismissableMessagePopup.h"

#include "engine/scene/QmlType.h"

QML_TYPE(UnDismissableMessagePopup)

void UnDismissableMessagePopup::Initialize(const QString& description, bool showError)
{
    _description->setProperty("text", description);
    // The other banner stays as the template has it.
    (showError ? _errorBanner : _infoBanner)->setVisible(true);
}
