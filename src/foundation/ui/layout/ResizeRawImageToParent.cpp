/*
 * Sizes an image from its implicit size and its parent's size, at the start and then whenever
 * either changes. One side takes the parent's length and the other follows in proportion, so it
 * may overrun the parent or fall short of it.
 */
#include "foundation/ui/layout/ResizeRawImageToParent.h"

#include "engine/scene/QmlType.h"

QML_TYPE(ResizeRawImageToParent)

void ResizeRawImageToParent::OnStart()
{
    if (!_rawImage)
        return;
    if (!_parentRectTransform)
        _parentRectTransform = _rawImage->parentItem();
    // A new picture changes the image's own size.
    connect(_rawImage, &QQuickItem::implicitWidthChanged, this, &ResizeRawImageToParent::RefreshLayout);
    connect(_rawImage, &QQuickItem::implicitHeightChanged, this, &ResizeRawImageToParent::RefreshLayout);
    if (_parentRectTransform) {
        connect(_parentRectTransform, &QQuickItem::widthChanged, this, &ResizeRawImageToParent::RefreshLayout);
        connect(_parentRectTransform, &QQuickItem::heightChanged, this, &ResizeRawImageToParent::RefreshLayout);
    }
    RefreshLayout();
}

void ResizeRawImageToParent::RefreshLayout()
{
    if (!_rawImage || !_parentRectTransform)
        return;
    const double w = _rawImage->implicitWidth();
    const double h = _rawImage->implicitHeight();
    // An image with nothing loaded has an implicit size of 0, which can't be divided by; the
    // implicit-size signals bring another pass once a picture arrives.
    if (w <= 0 || h <= 0)
        return;
    const double parentWidth = _parentRectTransform->width();
    const double parentHeight = _parentRectTransform->height();
    switch (_scaleTo) {
    case ScaleTo::Width:
        // A 400 by 200 picture in a parent 1000 wide becomes 1000 by 500.
        _rawImage->setSize({parentWidth, h * parentWidth / w});
        break;
    case ScaleTo::Height:
        _rawImage->setSize({w * parentHeight / h, parentHeight});
        break;
    default:
        _rawImage->setSize({w, h});
        break;
    }
}
