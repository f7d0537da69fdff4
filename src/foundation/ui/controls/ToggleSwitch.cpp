/*
 * Keeps an on or off state and shows the item that matches it, whether the state is set by a press
 * or through the property.
 */
#include "foundation/ui/controls/ToggleSwitch.h"

#include "engine/scene/QmlType.h"

QML_TYPE(ToggleSwitch)

void ToggleSwitch::OnCreate()
{
    if (_area)
        connect(_area, &PointerArea::pressedChanged, this, [this] {
            // The signal comes for release as well as press; without this check one tap would flip
            // the switch twice.
            if (_area->IsPressed())
                SetIsToggled(!_isToggled);
        });
}

void ToggleSwitch::OnEnable()
{
    Refresh();
}

void ToggleSwitch::SetIsToggled(bool toggled)
{
    const bool changed = toggled != _isToggled;
    _isToggled = toggled;
    Refresh();
    if (changed)
        emit isToggledChanged();
}

void ToggleSwitch::Refresh()
{
    if (_onObject)
        _onObject->setVisible(_isToggled);
    if (_offObject)
        _offObject->setVisible(!_isToggled);
}
