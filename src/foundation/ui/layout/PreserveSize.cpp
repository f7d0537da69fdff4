/*
 * Recomputes a panel's size at the start and whenever its width or height changes. The safe area
 * is divided by the scale factor to bring it into layout units, then each side is clamped on its
 * own.
 */
#include "foundation/ui/layout/PreserveSize.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/layout/DeviceScreen.h"
#include "foundation/ui/layout/LayoutMath.h"

QML_TYPE(PreserveSize)

void PreserveSize::OnStart()
{
    if (!_rectTransform)
        _rectTransform = this;
    if (!_canvasScaler)
        _canvasScaler = FindAbove<CanvasScaler>(this);
    // Resizing the panel raises these signals again, but a pass with the same inputs gives the
    // same size, and Qt signals no change for that, so the loop ends.
    connect(_rectTransform, &QQuickItem::widthChanged, this, &PreserveSize::RefreshLayout);
    connect(_rectTransform, &QQuickItem::heightChanged, this, &PreserveSize::RefreshLayout);
    RefreshLayout();
}

void PreserveSize::RefreshLayout()
{
    if (!_rectTransform)
        return;
    const QSizeF safe = DeviceScreen::Current().SafeArea().size();
    // Without a scaler the safe area is its own reference, which makes the scale 1.
    const QSizeF reference = _canvasScaler ? _canvasScaler->referenceResolution : QSizeF(safe);
    const double match = _canvasScaler ? _canvasScaler->matchWidthOrHeight : 0;
    const double scale =
        CanvasScalerUtils::GetScaleFactor(safe.width(), safe.height(), reference.width(), reference.height(), match);
    const double width =
        RectTransformUtils::ClampRectSideSizeWithMargin(safe.width() / scale, _width, _minWidth, _margin);
    const double height =
        RectTransformUtils::ClampRectSideSizeWithMargin(safe.height() / scale, _height, _minHeight, _margin);
    _rectTransform->setSize({width, height});
}
