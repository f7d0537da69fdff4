#include "engine/input/PointerArea.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"

#include <QLineF>

QML_TYPE(PointerArea)

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(false); // touches arrive as mouse presses
}

QPointF PointerArea::OnStage(QPointF scenePosition) const
{
    return Stage::Root()->mapFromScene(scenePosition);
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || !isVisible()) {
        event->ignore();
        return;
    }
    _pressedAt = _lastAt = OnStage(event->scenePosition());
    SetDragging(false);
    SetPressed(true);
    event->accept();
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!_pressed)
        return;
    const QPointF at = OnStage(event->scenePosition());
    if (!_dragging && QLineF(_pressedAt, at).length() >= _dragThreshold) {
        if (!_draggable) {
            setKeepMouseGrab(false);
            ungrabMouse();
            return;
        }
        setKeepMouseGrab(true);
        SetDragging(true);
        emit dragBegan(_pressedAt);
    }
    if (_dragging) {
        emit dragMoved(at - _lastAt);
        _lastAt = at;
    }
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_pressed)
        return;
    const QPointF at = OnStage(event->scenePosition());
    const bool wasDragging = _dragging;
    // A press that stayed put is a tap even when the layout moved the area from under it before the release.
    const bool inside =
        contains(mapFromScene(event->scenePosition())) || QLineF(_pressedAt, at).length() < _dragThreshold;
    setKeepMouseGrab(false);
    SetDragging(false);
    SetPressed(false);
    if (wasDragging)
        emit dragEnded(at);
    else if (inside)
        emit tapped(mapFromScene(event->scenePosition()));
    else
        emit canceled();
}

void PointerArea::mouseUngrabEvent()
{
    Cancel();
}

void PointerArea::touchEvent(QTouchEvent* event)
{
    event->ignore();
}

void PointerArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if ((change == ItemVisibleHasChanged && !isVisible()) || (change == ItemEnabledHasChanged && !isEnabled()))
        Cancel();
}

void PointerArea::Cancel()
{
    if (!_pressed)
        return;
    const bool wasDragging = _dragging;
    setKeepMouseGrab(false);
    SetDragging(false);
    SetPressed(false);
    if (wasDragging)
        emit dragEnded(_lastAt);
    else
        emit canceled();
}

void PointerArea::SetPressed(bool pressed)
{
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}

void PointerArea::SetDragging(bool dragging)
{
    if (std::exchange(_dragging, dragging) != dragging)
        emit draggingChanged();
}
