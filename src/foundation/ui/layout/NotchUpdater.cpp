/*
 * Shifts the item only on enabling, so a notch shown or hidden later counts at the next enabling.
 */
#include "foundation/ui/layout/NotchUpdater.h"

#include "engine/scene/QmlType.h"

QML_TYPE(NotchUpdater)

void NotchUpdater::OnEnable()
{
    if (!_notchObj)
        return;
    if (_notchObj->isVisible() && !_updatedPos) {
        // Remembered so that moving back undoes the same distance even if the notch's height has
        // changed since.
        _height = _notchObj->height();
        setY(y() + _height);
        _updatedPos = true;
    } else if (!_notchObj->isVisible() && _updatedPos) {
        setY(y() - _height);
        _updatedPos = false;
    }
}
