/*
 * Stores the match and signals it, even when the value is unchanged.
 */
#include "foundation/ui/layout/CanvasScaler.h"

#include "engine/scene/QmlType.h"

QML_TYPE(CanvasScaler)

void CanvasScaler::SetMatchWidthOrHeight(double match)
{
    matchWidthOrHeight = match;
    emit matchWidthOrHeightChanged();
}
