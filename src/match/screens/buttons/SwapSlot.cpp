/*
 * Shows one numbered slot, pushing its number and its lit or used look into the template's items.
 */
#include "match/screens/buttons/SwapSlot.h"

#include "engine/scene/QmlType.h"

QML_TYPE(SwapSlot)

void SwapSlot::Init(int swapNumber)
{
    _number = QString::number(swapNumber);
    if (_uiText)
        _uiText->setProperty("text", _number);
    emit changed();
}

void SwapSlot::SetSlotActive(bool active)
{
    // A new slot already counts as active, so a first call with true changes neither container;
    // the template has to start with the lit look.
    if (_active == active)
        return;
    _active = active;
    if (ActiveContainer)
        ActiveContainer->setVisible(active);
    if (InactiveContainer)
        InactiveContainer->setVisible(!active);
    emit changed();
}
