#pragma once

#include "engine/scene/Node.h"

#include <QPointF>

/// The base of every slide. A swipe to the right goes back one slide: the template passes the first movement of a
/// drag to OnBeginDrag (the kit's SlideFrame reports it as `swiped`).
class SlideBase : public Node {
    Q_OBJECT

public:
    Q_INVOKABLE virtual void OnBeginDrag(QPointF movement);
    Q_INVOKABLE virtual void OnDrag(QPointF) {}
    Q_INVOKABLE virtual void OnEndDrag(QPointF) {}

    /// Whether a first movement of a drag is a swipe back.
    static bool IsSwipeBack(QPointF movement);
};
