#include "match/screens/buttons/SwapSlot.h"

#include "engine/scene/QmlType.h"

QML_TYPE(SwapSlot)

void SwapSlot::Init(int swapNumber)
{
    _number = QString::number(swapNumber);
    emit changed();
}

void SwapSlot::SetSlotActive(bool active)
{
    if (_active == active)
        return;
    _active = active;
    emit changed();
}
