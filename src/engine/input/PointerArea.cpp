#include "engine/input/PointerArea.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>

QML_TYPE(PointerArea)

namespace {

constexpr const char* PressesThrough = "lettaroPressesThrough";

} // namespace

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(false); // touches arrive as mouse presses
}

void PointerArea::LetPressesThrough(QQuickItem* item)
{
    if (item)
        item->setProperty(PressesThrough, true);
}

bool PointerArea::LetsPressesThrough() const
{
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (item->property(PressesThrough).toBool())
            return true;
    return false;
}

QPointF PointerArea::OnStage(QPointF scenePosition) const
{
    return Stage::Root()->mapFromScene(scenePosition);
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || !isVisible() || LetsPressesThrough()) {
        event->ignore();
        return;
    }
    _pressedAt = _lastAt = OnStage(event->scenePosition());
    _pressedScene = event->scenePosition();
    _pressedGlobal = event->globalPosition();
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
            // Not ours to drag: a list that holds the area takes the finger on from its press, which it may not have
            // seen when the finger passed its threshold and ours in one move.
            setKeepMouseGrab(false);
            for (QQuickItem* up = parentItem(); up; up = up->parentItem())
                if (up->filtersChildMouseEvents() && up->inherits("QQuickFlickable")) {
                    const QPointF pressedAt = up->mapFromScene(_pressedScene),
                                  now = up->mapFromScene(event->scenePosition());
                    QMouseEvent press(QEvent::MouseButtonPress, pressedAt, _pressedScene, _pressedGlobal,
                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                    press.setTimestamp(event->timestamp());
                    up->grabMouse();
                    QCoreApplication::sendEvent(up, &press);
                    QMouseEvent move(QEvent::MouseMove, now, event->scenePosition(), event->globalPosition(),
                                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                    move.setTimestamp(event->timestamp());
                    QCoreApplication::sendEvent(up, &move);
                    return;
                }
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
