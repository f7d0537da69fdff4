/*
 * Notes the icon's and alert's starting position and scale once, at creation; a missing item keeps
 * the defaults.
 */
#include "foundation/ui/controls/Tabs.h"

#include "engine/scene/QmlType.h"

QML_TYPE(Tabs)

void Tabs::OnCreate()
{
    if (_icon) {
        _initialIconPosition = _icon->position();
        _initialIconScale = _icon->scale();
    }
    if (_alert) {
        _initialAlertPosition = _alert->position();
        _initialAlertScale = _alert->scale();
    }
}
